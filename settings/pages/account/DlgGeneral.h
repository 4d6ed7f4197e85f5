// The general call feature page: which key sends a dialled number at once, and whether calls go into the history.
#pragma once

#include "platform/CallFeatures.h"
#include "settings/pages/common/RecordPage.h"

class CDlgGeneral : public CRecordPage<AdvancedCallFeatureGeneralData>
{
    Q_OBJECT
public:
    explicit CDlgGeneral(QWidget* parent);

    // A stored key without an entry is shown, and compared, as "Disabled".
    bool IsStatusChanged() override;

private:
    void InitPageData();
    bool ReadRecord(AdvancedCallFeatureGeneralData& record) const override;
    bool WriteRecord(const AdvancedCallFeatureGeneralData& record) override;

    QComboBox* m_pKeyAsSend = nullptr;
};
