// The VPN switch, which needs a configuration file to go on.
#pragma once

#include "settings/pages/network/NetworkPage.h"

class CDlgNetwork_VPN : public CNetworkPage<NetworkVpnData>
{
    Q_OBJECT
public:
    explicit CDlgNetwork_VPN(QWidget* parent);

    bool IsInputDataValid(InputDataErrorInfo& info) override;

private:
    void InitData();
    bool ReadRecord(NetworkVpnData& record) const override;
    bool WriteRecord(const NetworkVpnData& record) override;

    qCheckBox* m_pActive = nullptr;
};
