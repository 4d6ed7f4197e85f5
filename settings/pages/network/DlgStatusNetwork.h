// The network overview: links to the status of each address family, the IP address mode and the MAC address.
#pragma once

#include "settings/pages/network/StatusPage.h"

class CDlgStatusNetwork : public CStatusPage
{
    Q_OBJECT
public:
    explicit CDlgStatusNetwork(QWidget* parent);

    bool LoadPageData() override;
    bool OnAction(const QString& action) override;

private:
    void InitPageData();

    QLabel* const m_pIPMode = CreateLabel();
    QLabel* const m_pMac = CreateLabel();
};
