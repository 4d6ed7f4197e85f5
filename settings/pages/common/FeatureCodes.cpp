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
    return Check(info, {"Off code can't be empty!", "On code is invalid!", "Off code is invalid!"});
}

bool FeatureCodes::Check(InputDataErrorInfo& info, const Messages& messages) const
{
    if (!HasOwnFeatureCodes())
        return true;
    if (LacksOffCode())
        return Refuse(info, messages.offMissing, off);
    if (IsMalformed(on))
        return Refuse(info, messages.onInvalid, on);
    if (IsMalformed(off))
        return Refuse(info, messages.offInvalid, off);
    return true;
}
