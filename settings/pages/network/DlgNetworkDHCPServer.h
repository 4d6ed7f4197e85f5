// The DHCP server on the PC port, and the addresses it hands out.
#pragma once

#include "settings/pages/network/RouterPage.h"

class CDlgNetworkDHCPServer : public CRouterRecordPage
{
    Q_OBJECT
public:
    explicit CDlgNetworkDHCPServer(QWidget* parent);

    bool IsInputDataValid(InputDataErrorInfo& info) override;

private:
    void InitData();

    QComboBox* m_pStatus = nullptr;
    QLineEdit* m_pStart = nullptr;
    QLineEdit* m_pEnd = nullptr;
};
