// VLAN tagging of one port. Its opening data is 0 for the WAN port; anything else, or none, is the PC port.
#pragma once

#include "settings/pages/network/NetworkPage.h"

// One port's fields, with the record of both ports that they were taken from.
struct PortVlan
{
    bool enabled = false;
    int vid = 0;
    int priority = 0;
    NetworkVlanData stored;
};

class CDlgNetwork_VLAN : public CNetworkPage<PortVlan>
{
    Q_OBJECT
public:
    explicit CDlgNetwork_VLAN(QWidget* parent);

    void BeforeSetSubPage(void* data) override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;

private:
    void InitData();
    QLineEdit* AddNumber(PageRows& rows, const char* label, int PortVlan::*member, int digits);
    NetworkVlanData Merged(const PortVlan& record) const;
    bool ReadRecord(PortVlan& record) const override;
    bool WriteRecord(const PortVlan& record) override;

    static constexpr int NO_PORT = 1989;
    int m_iPort = NO_PORT;
    QLineEdit* m_pVid = nullptr;
    QLineEdit* m_pPriority = nullptr;
};
