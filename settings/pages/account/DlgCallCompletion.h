// The call completion page: whether the phone offers to call a busy party back once the party is free.
#pragma once

#include "platform/CallFeatures.h"
#include "settings/pages/common/RecordPage.h"

class CDlgCallCompletion : public CRecordPage<AdvancedCallFeatureCallCompletionData>
{
    Q_OBJECT
public:
    explicit CDlgCallCompletion(QWidget* parent);

private:
    void InitData();
    bool ReadRecord(AdvancedCallFeatureCallCompletionData& record) const override;
    bool WriteRecord(const AdvancedCallFeatureCallCompletionData& record) override;
};
