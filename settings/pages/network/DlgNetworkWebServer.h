// The phone's web server: HTTP and HTTPS, each with its port.
#pragma once

#include "settings/pages/network/NetworkPage.h"

class CDlgNetworkWebServer : public CNetworkPage<NetworkWebServerData>
{
    Q_OBJECT
public:
    explicit CDlgNetworkWebServer(QWidget* parent);

    bool IsInputDataValid(InputDataErrorInfo& info) override;

private:
    void InitData();
    bool ReadRecord(NetworkWebServerData& record) const override;
    bool WriteRecord(const NetworkWebServerData& record) override;

    QLineEdit* m_pHttpPort = nullptr;
    QLineEdit* m_pHttpsPort = nullptr;
};
