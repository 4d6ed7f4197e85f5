// The auto redial page: whether a busy number is dialled again, how long to wait between tries and how often to try.
#pragma once

#include "platform/CallFeatures.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/RecordPage.h"

class CDlgAutoRedial : public CRecordPage<AdvancedCallFeatureAutoRedialData>
{
    Q_OBJECT
public:
    explicit CDlgAutoRedial(QWidget* parent);

    bool IsInputDataValid(InputDataErrorInfo& info) override;

private:
    void InitData();
    bool ReadRecord(AdvancedCallFeatureAutoRedialData& record) const override;
    bool WriteRecord(const AdvancedCallFeatureAutoRedialData& record) override;

    qCheckBox* m_pEnabled = nullptr;
    QLineEdit* m_pInterval = nullptr;
    QLineEdit* m_pTimes = nullptr;
};
