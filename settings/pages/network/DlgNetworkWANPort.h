// How the WAN port gets its address in one family. Its opening data is the IP_FAMILY.
#pragma once

#include "settings/pages/network/NetworkPage.h"

// Joining the three records by inheritance keeps every field a direct member, so a pointer to a
// base's field converts to the WanPortSettings pointer that BindTrimmed() takes.
struct WanPortSettings : NetworkWanTypeData, NetworkWanPppoeData, NetworkWanStaticIpData
{
};

class CDlgNetworkWANPort : public CNetworkPage<WanPortSettings>
{
    Q_OBJECT
public:
    explicit CDlgNetworkWANPort(QWidget* parent);

    void BeforeSetSubPage(void* data) override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;

protected slots:
    void OnCmbBoxTypeChanged(int index);

private:
    void InitData();
    void AddPageContent();
    // The family picks the constant to compare with, so the answer counts only once m_bIPv6 is
    // set.
    bool IsStatic(int type) const { return m_bIPv6 ? type == IPV6_WAN_STATIC : type == WAN_STATIC; }
    bool IsPppoe(int type) const { return !m_bIPv6 && type == WAN_PPPOE; }
    // With nothing selected, currentData() is an invalid QVariant whose toInt() gives 0; the index
    // check answers WAN_UNKNOWN instead of passing that 0 off as a choice.
    int CurrentType() const { return m_pType->currentIndex() < 0 ? WAN_UNKNOWN : m_pType->currentData().toInt(); }
    bool IsChanged(const WanPortSettings& stored) const override;
    bool ReadRecord(WanPortSettings& record) const override;
    bool WriteRecord(const WanPortSettings& record) override;

    bool m_bIPv6 = false;
    QComboBox* m_pType = nullptr;
    QLineEdit* m_pUser = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QLineEdit* m_pMask = nullptr;
    QLineEdit* m_pGateway = nullptr;
    QLineEdit* m_pPrimaryDns = nullptr;
    QLineEdit* m_pSecondaryDns = nullptr;
};
