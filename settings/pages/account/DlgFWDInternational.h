// The page that allows or forbids forwarding to international numbers.
#pragma once

#include "platform/Forwarding.h"
#include "settings/pages/common/RecordPage.h"

class CDlgFWDInternational : public CRecordPage<FWDInternationalData>
{
    Q_OBJECT
public:
    explicit CDlgFWDInternational(QWidget* parent);

    bool SavePageData() override { return SaveIfChanged(); }

private:
    void InitData();
    bool ReadRecord(FWDInternationalData& record) const override;
    bool WriteRecord(const FWDInternationalData& record) override;
};
