// The call waiting page: the feature, its tone and, unless a hosted PBX sees to them, its on and off codes.
#pragma once

#include "platform/CallFeatures.h"
#include "settings/pages/common/FeatureCodes.h"
#include "settings/pages/common/RecordPage.h"

class CDlgCallWaiting : public CRecordPage<CallWaitingData>
{
    Q_OBJECT
public:
    explicit CDlgCallWaiting(QWidget* parent);

    bool IsInputDataValid(InputDataErrorInfo& info) override;

private:
    void InitData();
    bool ReadRecord(CallWaitingData& record) const override;
    bool WriteRecord(const CallWaitingData& record) override;

    FeatureCodes m_codes;
};
