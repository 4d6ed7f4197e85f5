// The compact status panel: the address in each family that is in use, the MAC address and the firmware version.
#pragma once

#include "settings/pages/network/StatusPage.h"

class CDlgStatusGeneral : public CStatusPage
{
    Q_OBJECT
public:
    explicit CDlgStatusGeneral(QWidget* parent);

    void SetData(void* data) override;
    bool LoadPageData() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitPageData();
    // Fills the labels from a fresh read. False when a value could not be read.
    bool ShowStatus();

    const int m_iIPMode;
    QLabel* const m_pIPv4 = CreateLabel();
    QLabel* const m_pIPv6 = CreateScrollingLabel();
    QLabel* const m_pMac = CreateLabel();
    QLabel* const m_pFirmware = CreateLabel();
};
