#include "settings/pages/account/DlgIntercom.h"

#include "settings/pages/common/PageRows.h"

CDlgIntercom::CDlgIntercom(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgIntercom::InitData()
{
    PageRows rows(this);
    Bind(&IntercomData::allow, rows.AddSwitch("Intercom Allow"));
    Bind(&IntercomData::mute, rows.AddSwitch("Intercom Mute"));
    Bind(&IntercomData::tone, rows.AddSwitch("Intercom Tone"));
    Bind(&IntercomData::barge, rows.AddSwitch("Intercom Barge"));
    rows.Show();
}

bool CDlgIntercom::ReadRecord(IntercomData& record) const
{
    return NS_SETTING::CIntercomController::GetInstance()->GetIntercomData(&record);
}

bool CDlgIntercom::WriteRecord(const IntercomData& record)
{
    return NS_SETTING::CIntercomController::GetInstance()->SetIntercomData(record);
}
