// Which address families the WAN port runs, and the links to the page of each.
#pragma once

#include "settings/pages/network/NetworkPage.h"

struct WanIpMode
{
    int mode = IP_MODE_IPV4;
};

class CDlgWanPortOption : public CNetworkPage<WanIpMode>
{
    Q_OBJECT
public:
    explicit CDlgWanPortOption(QWidget* parent);

    bool OnAction(const QString& action) override;

private:
    void InitData();
    bool ReadRecord(WanIpMode& record) const override;
    bool WriteRecord(const WanIpMode& record) override;
};
