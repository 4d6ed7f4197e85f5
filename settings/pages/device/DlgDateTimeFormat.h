// The date and time format page: how dates are written, and whether the clock shows 24 or 12 hours.
#pragma once

#include "platform/DateTime.h"
#include "settings/pages/common/RecordPage.h"

class CDlgDateTimeFormat : public CRecordPage<DateAndTimeFormatData>
{
    Q_OBJECT
public:
    explicit CDlgDateTimeFormat(QWidget* parent);

    bool SavePageData() override;

private:
    void InitData();
    bool ReadRecord(DateAndTimeFormatData& record) const override;
    bool WriteRecord(const DateAndTimeFormatData& record) override;
};
