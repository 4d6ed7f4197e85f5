#include "settings/pages/account/DlgGeneral.h"

#include "settings/pages/common/PageRows.h"

CDlgGeneral::CDlgGeneral(QWidget* parent) : CRecordPage(parent)
{
    InitPageData();
}

void CDlgGeneral::InitPageData()
{
    PageRows rows(this);
    m_pKeyAsSend = rows.AddChoice(
        "Key As Send", {{"Disabled", KEY_AS_SEND_DISABLED}, {"Key #", KEY_AS_SEND_POUND}, {"Key *", KEY_AS_SEND_STAR}});
    QComboBox* box = m_pKeyAsSend;
    Bind(
        &AdvancedCallFeatureGeneralData::keyAsSend, box, [box](int key) { SelectChoice(box, key); },
        [box] { return box->currentData().toInt(); });
    Bind(&AdvancedCallFeatureGeneralData::historyRecord, rows.AddSwitch("History Record"));
    rows.Show();
}

bool CDlgGeneral::IsStatusChanged()
{
    AdvancedCallFeatureGeneralData stored;
    if (!HasRecord() || !ReadRecord(stored))
        return false;
    if (m_pKeyAsSend->findData(stored.keyAsSend) < 0)
        stored.keyAsSend = KEY_AS_SEND_DISABLED;
    return DiffersFrom(stored);
}

bool CDlgGeneral::ReadRecord(AdvancedCallFeatureGeneralData& record) const
{
    return NS_SETTING::CAdvancedCallFeatureController::GetInstance()->GetGeneralData(&record);
}

bool CDlgGeneral::WriteRecord(const AdvancedCallFeatureGeneralData& record)
{
    return NS_SETTING::CAdvancedCallFeatureController::GetInstance()->SetGeneralData(record);
}
