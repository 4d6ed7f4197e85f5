// The intercom page: whether intercom calls are taken, and whether they start muted, ring a tone and may barge in.
#pragma once

#include "platform/CallFeatures.h"
#include "settings/pages/common/RecordPage.h"

class CDlgIntercom : public CRecordPage<IntercomData>
{
    Q_OBJECT
public:
    explicit CDlgIntercom(QWidget* parent);

private:
    void InitData();
    bool ReadRecord(IntercomData& record) const override;
    bool WriteRecord(const IntercomData& record) override;
};
