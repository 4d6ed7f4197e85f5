#include "settings/pages/account/DlgFWDInternational.h"

#include "settings/pages/common/PageRows.h"

CDlgFWDInternational::CDlgFWDInternational(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgFWDInternational::InitData()
{
    PageRows rows(this);
    Bind(&FWDInternationalData::enabled, rows.AddChoice("FWD International", {{"Disabled", false}, {"Enabled", true}}));
    rows.Show();
}

bool CDlgFWDInternational::ReadRecord(FWDInternationalData& record) const
{
    return NS_SETTING::CFWDInternationalController::GetInstance()->GetFWDInternationalData(&record);
}

bool CDlgFWDInternational::WriteRecord(const FWDInternationalData& record)
{
    return NS_SETTING::CFWDInternationalController::GetInstance()->SetFWDInternationalData(record);
}
