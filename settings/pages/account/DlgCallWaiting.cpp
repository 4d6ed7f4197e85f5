#include "settings/pages/account/DlgCallWaiting.h"

#include "platform/Config.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/PageRows.h"

namespace {

constexpr char CODE_INPUT_METHODS[] = "123_Dial,abc,ABC,2aB";

bool HasOwnFeatureCodes()
{
    return configParser_GetConfigInt("BSFTActive") == 0;
}

} // namespace

CDlgCallWaiting::CDlgCallWaiting(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgCallWaiting::InitData()
{
    PageRows rows(this);
    Bind(&CallWaitingData::enabled, rows.AddSwitch("Call Waiting"));
    Bind(&CallWaitingData::playTone, rows.AddSwitch("Play Tone"));

    m_pOnCode = rows.CreateEdit(EDIT_ON_OFF_CODE, CODE_INPUT_METHODS);
    m_pOffCode = rows.CreateEdit(EDIT_ON_OFF_CODE, CODE_INPUT_METHODS);
    Bind(&CallWaitingData::onCode, m_pOnCode);
    Bind(&CallWaitingData::offCode, m_pOffCode);
    if (HasOwnFeatureCodes()) {
        rows.Add("On Code", m_pOnCode);
        rows.Add("Off Code", m_pOffCode);
    }
    rows.Show();
}

bool CDlgCallWaiting::IsInputDataValid(InputDataErrorInfo& info)
{
    if (HasOwnFeatureCodes() && !m_pOnCode->text().isEmpty() && m_pOffCode->text().isEmpty())
        return Refuse(info, "Off Code could not be empty when On Code is set!", m_pOffCode);
    return true;
}

bool CDlgCallWaiting::ReadRecord(CallWaitingData& record) const
{
    return NS_SETTING::CCallWaitingController::GetInstance()->GetCallWaitingData(&record);
}

bool CDlgCallWaiting::WriteRecord(const CallWaitingData& record)
{
    return NS_SETTING::CCallWaitingController::GetInstance()->SetCallWaitingData(record);
}
