/*
 * Binds one switch to the fromDhcp field of the DHCP record; ReadRecord() and WriteRecord()
 * connect that record to the date and time controller, so the page holds no copy itself.
 */
#include "settings/pages/device/DlgDHCPTime.h"

#include "settings/pages/common/PageRows.h"

CDlgDHCPTime::CDlgDHCPTime(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgDHCPTime::InitData()
{
    PageRows rows(this);
    Bind(&DateTimeDHCPData::fromDhcp, rows.AddSwitch("DHCP Time"));
    rows.Show();
}

bool CDlgDHCPTime::ReadRecord(DateTimeDHCPData& record) const
{
    return NS_SETTING::CDateAndTimeController::GetInstance()->GetDHCPData(&record);
}

bool CDlgDHCPTime::WriteRecord(const DateTimeDHCPData& record)
{
    return NS_SETTING::CDateAndTimeController::GetInstance()->SetDHCPData(record);
}
