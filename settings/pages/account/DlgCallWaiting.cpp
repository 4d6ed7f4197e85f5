#include "settings/pages/account/DlgCallWaiting.h"

#include "settings/pages/common/InputCheck.h"

CDlgCallWaiting::CDlgCallWaiting(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgCallWaiting::InitData()
{
    PageRows rows(this);
    Bind(&CallWaitingData::enabled, rows.AddSwitch("Call Waiting"));
    Bind(&CallWaitingData::playTone, rows.AddSwitch("Play Tone"));
    m_codes.AddTo(rows);
    Bind(&CallWaitingData::onCode, m_codes.on);
    Bind(&CallWaitingData::offCode, m_codes.off);
    rows.Show();
}

bool CDlgCallWaiting::IsInputDataValid(InputDataErrorInfo& info)
{
    if (m_codes.LacksOffCode())
        return Refuse(info, "Off Code could not be empty when On Code is set!", m_codes.off);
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
