#include "settings/pages/account/DlgDoNotDisturb.h"

namespace {

constexpr int FAILURE_NOTE_MS = 1000;

} // namespace

CDlgDoNotDisturb::CDlgDoNotDisturb(QWidget* parent) : CLineFeaturePage(parent)
{
    InitData();
}

void CDlgDoNotDisturb::InitData()
{
    PageRows rows(this);
    Bind(&DndData::enabled, rows.AddSwitch("Status"));
    AddCodeRows(rows);
    rows.Show();
}

bool CDlgDoNotDisturb::SavePageData()
{
    return SaveIfChanged(FAILURE_NOTE_MS);
}

bool CDlgDoNotDisturb::ReadRecord(DndData& record) const
{
    return NS_SETTING::CDndController::GetInstance()->GetDndData(&record, LineId());
}

bool CDlgDoNotDisturb::WriteRecord(const DndData& record)
{
    return NS_SETTING::CDndController::GetInstance()->SetDndData(record, LineId());
}
