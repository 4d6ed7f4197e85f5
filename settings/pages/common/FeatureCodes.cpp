#include "settings/pages/common/FeatureCodes.h"

#include "platform/Config.h"
#include "settings/pages/common/InputCheck.h"

namespace {

bool IsMalformed(const QLineEdit* code)
{
    return !code->text().isEmpty() && !qLineEditUtility::IsFormatValid(code->text(), EDIT_ON_OFF_CODE);
}

} // namespace

bool HasOwnFeatureCodes()
{
    return configParser_GetConfigInt("BSFTActive") == 0;
}

void FeatureCodes::AddTo(PageRows& rows)
{
    on = rows.CreateEdit(EDIT_ON_OFF_CODE, DIAL_INPUT_METHODS);
    off = rows.CreateEdit(EDIT_ON_OFF_CODE, DIAL_INPUT_METHODS);
    if (HasOwnFeatureCodes()) {
        rows.Add("On Code", on);
        rows.Add("Off Code", off);
    }
}

bool FeatureCodes::LacksOffCode() const
{
    return HasOwnFeatureCodes() && !on->text().isEmpty() && off->text().isEmpty();
}

bool FeatureCodes::Check(InputDataErrorInfo& info) const
{
    if (!HasOwnFeatureCodes())
        return true;
    if (LacksOffCode())
        return Refuse(info, "Off code can't be empty!", off);
    if (IsMalformed(on))
        return Refuse(info, "On code is invalid!", on);
    if (IsMalformed(off))
        return Refuse(info, "Off code is invalid!", off);
    return true;
}
