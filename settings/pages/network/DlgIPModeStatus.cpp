#include "settings/pages/network/DlgIPModeStatus.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/Notes.h"

CDlgIPModeStatus::CDlgIPModeStatus(QWidget* parent) : CStatusPage(parent)
{
    DisablePressEffect();
}

void CDlgIPModeStatus::BeforeSetSubPage(void* data)
{
    m_bIPv6 = data && *static_cast<const int*>(data) != FAMILY_IPV4;
    SetWindowTitle(TranslateText(m_bIPv6 ? "IPV6 Status" : "IPV4 Status"));
    AddPageContent();
}

void CDlgIPModeStatus::AddPageContent()
{
    PhoneNetworkStatusData status;
    ReadStatus(status); // An unknown connection type gets the same rows as DHCP.

    PageRows rows(this);
    AddValue(rows, "WAN Type", m_pWanType);
    AddValue(rows, "WAN IP", m_pAddress);
    if (HasMask(status))
        AddValue(rows, "MASK", m_pMask);
    AddValue(rows, "Gateway", m_pGateway);
    AddValue(rows, "Pri.DNS", m_pPrimaryDns);
    AddValue(rows, "Sec.DNS", m_pSecondaryDns);
    rows.Show();
}

bool CDlgIPModeStatus::LoadPageData()
{
    PhoneNetworkStatusData status;
    if (!ReadStatus(status))
        return LoadFailed();
    m_pWanType->setText(NameOf(status.wanType, {{"DHCP", WAN_DHCP}, {"PPPoE", WAN_PPPOE}, {"Static", WAN_STATIC}}));
    ShowText(m_pAddress, status.address);
    ShowText(m_pMask, HasMask(status) ? status.mask : std::string());
    ShowText(m_pGateway, status.gateway);
    ShowText(m_pPrimaryDns, status.primaryDns);
    ShowText(m_pSecondaryDns, status.secondaryDns);
    return true;
}

bool CDlgIPModeStatus::ReadStatus(PhoneNetworkStatusData& status) const
{
    const auto* controller = NS_SETTING::CStatusController::GetInstance();
    return m_bIPv6 ? controller->GetPhoneIPv6NetworkStatus(&status) : controller->GetPhoneIPv4NetworkStatus(&status);
}

bool CDlgIPModeStatus::HasMask(const PhoneNetworkStatusData& status) const
{
    return !m_bIPv6 && status.wanType != WAN_PPPOE;
}
