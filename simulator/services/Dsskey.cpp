/*
 * Keeps the settings of the programmable keys and finds a key's record from a click action. The
 * getter and the setter both go through KeyRecord, which reads the id with
 * CommonAPI_ParseIdByClickAction and gives nothing for a key out of range, so they return false.
 * GetCaption skips the action and reads a line key's record by its index, counted from 0.
 */
#include "platform/Dsskey.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Account.h"
#include "platform/Config.h"
#include "platform/DsskeyWidgets.h"
#include "simulator/services/Dsskey.h"
#include "simulator/services/Record.h"

namespace {

using sim::LINE_KEY_COUNT;
using sim::MODULE_COUNT;
using sim::MODULE_KEY_COUNT;

// Shared by both records, so a line key and a module key keep the same fields.
const sim::Fields<DssKeyData> FIELDS = {
    {"Type", &DssKeyData::m_eType},       {"Line", &DssKeyData::m_iLineIndex},
    {"Index", &DssKeyData::m_iIndex},     {"Event", &DssKeyData::m_eEventType},
    {"Value", &DssKeyData::m_strValue},   {"Extension", &DssKeyData::m_strExtension},
    {"Label", &DssKeyData::m_strLabel},   {"LabelTranslateLen", &DssKeyData::m_iLabelTranslateLen},
    {"ExtData", &DssKeyData::m_iExtData},
};
const sim::Record<DssKeyData> LINE_KEY("LineKey", FIELDS);
const sim::Record<DssKeyData> MODULE_KEY("Key", FIELDS);

// Actions count keys from 0 and modules from 1; the settings count both from 1.
std::optional<sim::Record<DssKeyData>> KeyRecord(const std::string& action, int index)
{
    // line_key_item_0 gives LineKey 1. An action without that text parses as -1, fails the range
    // test and goes on to the module pattern, where expand_key_item_2 with index 0 gives Key 1 of
    // Module2.
    if (const int key = CommonAPI_ParseIdByClickAction(action, "line_key_item_x"); key >= 0 && key < LINE_KEY_COUNT)
        return LINE_KEY.At(key + 1);
    const int module = CommonAPI_ParseIdByClickAction(action, "expand_key_item_x");
    if (module >= 1 && module <= MODULE_COUNT && index >= 0 && index < MODULE_KEY_COUNT)
        return MODULE_KEY.At(index + 1).In("Module" + std::to_string(module));
    return std::nullopt;
}

} // namespace

bool NS_SETTING::CDssKeyController::GetDssKeyDataByClickAction(DssKeyData* out, const std::string& action,
                                                               int index) const
{
    const auto record = KeyRecord(action, index);
    return record && record->Read(out);
}

bool NS_SETTING::CDssKeyController::SetDssKeyDataByClickAction(const DssKeyData& data, const std::string& action,
                                                               int index)
{
    const auto record = KeyRecord(action, index);
    return record && record->Write(data);
}

bool NS_SETTING::CDssKeyController::IsAutoBlfListEnable() const
{
    return configParser_GetConfigInt("AutoBlfListEnable") != 0;
}

int acc_AccountNum()
{
    return MAX_ACCOUNT_NUM;
}

int CommonAPI_ParseIdByClickAction(const std::string& action, const std::string& pattern)
{
    // The pattern's last character stands for the number, so line_key_item_x searches for
    // line_key_item_.
    const std::string prefix = pattern.substr(0, pattern.size() - 1);
    const size_t found = action.find(prefix);
    if (found == std::string::npos)
        return -1;
    const size_t digits = found + prefix.size();
    // When the digits run to the end, find_first_not_of gives npos and substr cuts the huge length
    // down to what is there. Text that ParseInt cannot read gives -1, like a missing prefix.
    return sim::ParseInt(action.substr(digits, action.find_first_not_of("0123456789", digits) - digits)).value_or(-1);
}

QString CDsskeyDataDelegateBase::GetCaption(int keyIndex) const
{
    const DssKeyData key = LINE_KEY.At(keyIndex + 1).Get();
    if (key.m_eType == DKT_NA)
        return {};
    // Line index 1 is shown as 2, and -1 is raised to 0 and shown as 1. Adding 1LL widens the sum,
    // so the largest int does not overflow.
    if (key.m_eType == DKT_LINE && key.m_strLabel.empty())
        return TranslateText("Line") + ' ' + QString::number(std::max(key.m_iLineIndex, 0) + 1LL);
    const QString caption = QString::fromStdString(key.m_strLabel.empty() ? key.m_strValue : key.m_strLabel);
    return key.m_iLabelTranslateLen == -1 ? TranslateText(caption) : caption;
}
