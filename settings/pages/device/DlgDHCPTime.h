// The DHCP time page: whether the phone takes its time settings from the DHCP server.
#pragma once

#include "platform/DateTime.h"
#include "settings/pages/common/RecordPage.h"

class CDlgDHCPTime : public CRecordPage<DateTimeDHCPData>
{
    Q_OBJECT
public:
    explicit CDlgDHCPTime(QWidget* parent);

private:
    void InitData();
    bool ReadRecord(DateTimeDHCPData& record) const override;
    bool WriteRecord(const DateTimeDHCPData& record) override;
};
