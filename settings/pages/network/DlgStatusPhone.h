// Who the phone is: model, versions, product ID, MAC address, and whether it has its factory certificate.
#pragma once

#include "settings/pages/network/StatusPage.h"

class CDlgStatusPhone : public CStatusPage
{
    Q_OBJECT
public:
    explicit CDlgStatusPhone(QWidget* parent);

    bool LoadPageData() override;
    // True when the device certificate is issued to this phone's MAC address by one of the phone's authorities.
    static bool GetDeviceCertStatus();

private:
    void InitPageData();

    QLabel* const m_pModel = CreateLabel();
    QLabel* const m_pHardware = CreateLabel();
    QLabel* const m_pFirmware = CreateLabel();
    QLabel* const m_pProductId = CreateLabel();
    QLabel* const m_pMac = CreateLabel();
    QLabel* const m_pCertificate = CreateLabel();
};
