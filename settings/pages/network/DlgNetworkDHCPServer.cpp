#include "settings/pages/network/DlgNetworkDHCPServer.h"

#include "UICommon/UIKernel/LanguageHelper.h"

CDlgNetworkDHCPServer::CDlgNetworkDHCPServer(QWidget* parent) : CRouterRecordPage(parent, "123")
{
    InitData();
}

void CDlgNetworkDHCPServer::InitData()
{
    m_strTitle = TranslateText("Router");
    m_pStart = CreateAddress(&NetworkRouterData::dhcpStart);
    m_pEnd = CreateAddress(&NetworkRouterData::dhcpEnd);

    PageRows rows(this);
    m_pStatus = rows.AddChoice("Server Status", {{"Disabled", false}, {"Enabled", true}});
    Bind(&NetworkRouterData::dhcpServer, m_pStatus);
    rows.Add("Start IP", m_pStart);
    rows.Add("End IP", m_pEnd);
    rows.Show();
}

// Fields that were never loaded are not checked, since their Save only loads them.
bool CDlgNetworkDHCPServer::IsInputDataValid(InputDataErrorInfo& info)
{
    return !HasRecord() || !m_pStatus->currentData().toBool() ||
           CheckFields(info, {{m_pStart, EDIT_IPV4, "Invalid DHCP Start IP Address!"},
                              {m_pEnd, EDIT_IPV4, "Invalid DHCP End IP Address!"}});
}
