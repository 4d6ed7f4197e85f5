#include "settings/pages/network/DlgNetworkWANPort.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/InputMethods.h"

namespace {

auto Addresses(const NetworkWanStaticIpData& data)
{
    return std::tie(data.address, data.mask, data.gateway, data.primaryDns, data.secondaryDns);
}

// PPPoE cannot run over a VLAN.
bool SwitchOffWanVlan()
{
    NetworkVlanData vlan;
    return !Network().GetVlanData(&vlan) || !std::exchange(vlan.wanEnabled, false) || Network().SetVlanData(vlan);
}

} // namespace

CDlgNetworkWANPort::CDlgNetworkWANPort(QWidget* parent) : CNetworkPage(parent)
{
    InitData();
}

void CDlgNetworkWANPort::InitData()
{
    const PageRows editors(this);
    m_pType = editors.CreateChoice({});
    Bind<int>(&WanPortSettings::type, m_pType);

    m_pUser = BindTrimmed(&WanPortSettings::user, editors.CreateEdit(EDIT_SHORT_NAME, DIAL_INPUT_METHODS));
    m_pPassword = BindTrimmed(&WanPortSettings::password, editors.CreateSecretEdit(EDIT_PASSWORD, DIAL_INPUT_METHODS));
    qLineEditUtility::SetCurrentInputMethod(m_pUser, EDIT_PASSWORD);
    qLineEditUtility::SetCurrentInputMethod(m_pPassword, EDIT_PASSWORD);

    const auto address = [&](std::string WanPortSettings::*member) {
        return BindTrimmed(member, editors.CreateEdit(EDIT_IPV4, ADDRESS_INPUT_METHODS));
    };
    m_pAddress = address(&WanPortSettings::address);
    m_pMask = address(&WanPortSettings::mask);
    m_pGateway = address(&WanPortSettings::gateway);
    m_pPrimaryDns = address(&WanPortSettings::primaryDns);
    m_pSecondaryDns = address(&WanPortSettings::secondaryDns);

    connect(m_pType, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDlgNetworkWANPort::OnCmbBoxTypeChanged);
    OnCmbBoxTypeChanged(-1);
}

void CDlgNetworkWANPort::BeforeSetSubPage(void* data)
{
    if (!data)
        return;
    m_bIPv6 = *static_cast<const int*>(data) != FAMILY_IPV4;
    m_strTitle = TranslateText(m_bIPv6 ? "IPV6 WAN Port" : "IPV4 WAN Port");
    AddPageContent();
}

void CDlgNetworkWANPort::AddPageContent()
{
    m_pType->addItem(TranslateText("DHCP"), int{WAN_DHCP});
    if (!m_bIPv6)
        m_pType->addItem(TranslateText("PPPoE"), int{WAN_PPPOE});
    m_pType->addItem(TranslateText("Static IP"), m_bIPv6 ? int{IPV6_WAN_STATIC} : int{WAN_STATIC});
}

void CDlgNetworkWANPort::OnCmbBoxTypeChanged(int /*index*/)
{
    PageRows rows(this);
    rows.Add("Type", m_pType);
    if (IsPppoe(CurrentType())) {
        rows.Add("PPPoE User", m_pUser);
        rows.Add("PPPoE PWD", m_pPassword);
    } else if (IsStatic(CurrentType())) {
        rows.Add("IP", m_pAddress);
        rows.Add(m_bIPv6 ? "IPv6 IP Prefix" : "Subnet Mask", m_pMask);
        rows.Add("Gateway", m_pGateway);
        rows.Add("Pri.DNS", m_pPrimaryDns);
        rows.Add("Sec.DNS", m_pSecondaryDns);
    }
    if (m_ePageMode == PAGE_MODE_NORMAL)
        rows.Show();
}

bool CDlgNetworkWANPort::IsInputDataValid(InputDataErrorInfo& info)
{
    if (IsPppoe(CurrentType())) {
        return CheckFields(info, {{m_pUser, EDIT_SHORT_NAME, "PPPoEUser is invalid!"},
                                  {m_pPassword, EDIT_PASSWORD, "PPPoE Password is invalid!", false}});
    }
    const EDIT_TYPE address = m_bIPv6 ? EDIT_IPV6 : EDIT_IPV4;
    const FieldCheck mask = m_bIPv6 ? FieldCheck{m_pMask, EDIT_IPV6_PREFIX, "IPv6 prefix is invalid!"}
                                    : FieldCheck{m_pMask, EDIT_IPV4_MASK, "IPv4 Subnet mask is invalid!"};
    return !IsStatic(CurrentType()) || CheckFields(info, {{m_pAddress, address, "IP address is invalid!"},
                                                          mask,
                                                          {m_pGateway, address, "Gateway is invalid!"},
                                                          {m_pPrimaryDns, address, "Pri.DNS is invalid!", false},
                                                          {m_pSecondaryDns, address, "Sec.DNS is invalid!", false}});
}

bool CDlgNetworkWANPort::IsChanged(const WanPortSettings& stored) const
{
    WanPortSettings page = stored;
    GetPageData(&page);
    return page.type != stored.type || (IsStatic(CurrentType()) && Addresses(page) != Addresses(stored)) ||
           (IsPppoe(CurrentType()) && (page.user != stored.user || page.password != stored.password));
}

bool CDlgNetworkWANPort::ReadRecord(WanPortSettings& record) const
{
    return (m_bIPv6 ? Network().GetIPv6WanTypeData(&record) : Network().GetWanTypeData(&record)) &&
           Network().GetWanPppoeData(&record) &&
           (m_bIPv6 ? Network().GetWanStaticIPv6Data(&record) : Network().GetWanStaticData(&record));
}

// Up to three records, which the page's save stores together or not at all.
bool CDlgNetworkWANPort::WriteRecord(const WanPortSettings& record)
{
    if (IsPppoe(record.type) && !(Network().SetWanPppoeData(record) && SwitchOffWanVlan()))
        return false;
    if (IsStatic(record.type) &&
        !(m_bIPv6 ? Network().SetWanStaticIPv6Data(record) : Network().SetWanStaticData(record)))
        return false;
    return m_bIPv6 ? Network().SetIPv6WanTypeData(record) : Network().SetWanTypeData(record);
}
