// The WAN status of one address family: its connection type and its addresses.
#pragma once

#include "platform/Status.h"
#include "settings/pages/network/StatusPage.h"

class CDlgIPModeStatus : public CStatusPage
{
    Q_OBJECT
public:
    explicit CDlgIPModeStatus(QWidget* parent);

    // The data is an int that holds an IP_FAMILY. Null means IPv4.
    void BeforeSetSubPage(void* data) override;
    bool LoadPageData() override;
    bool SavePageData() override { return false; }

private:
    void AddPageContent();
    bool ReadStatus(PhoneNetworkStatusData& status) const;
    bool HasMask(const PhoneNetworkStatusData& status) const;

    QLabel* const m_pWanType = CreateLabel();
    QLabel* const m_pAddress = CreateScrollingLabel();
    QLabel* const m_pMask = CreateScrollingLabel();
    QLabel* const m_pGateway = CreateScrollingLabel();
    QLabel* const m_pPrimaryDns = CreateScrollingLabel();
    QLabel* const m_pSecondaryDns = CreateScrollingLabel();
    bool m_bIPv6 = false;
};
