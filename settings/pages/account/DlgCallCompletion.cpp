#include "settings/pages/account/DlgCallCompletion.h"

#include "settings/pages/common/PageRows.h"

CDlgCallCompletion::CDlgCallCompletion(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgCallCompletion::InitData()
{
    PageRows rows(this);
    Bind(&AdvancedCallFeatureCallCompletionData::enabled, rows.AddSwitch("Call Completion"));
    rows.Show();
}

bool CDlgCallCompletion::ReadRecord(AdvancedCallFeatureCallCompletionData& record) const
{
    return NS_SETTING::CAdvancedCallFeatureController::GetInstance()->GetCallCompletionData(&record);
}

bool CDlgCallCompletion::WriteRecord(const AdvancedCallFeatureCallCompletionData& record)
{
    return NS_SETTING::CAdvancedCallFeatureController::GetInstance()->SetCallCompletionData(record);
}
