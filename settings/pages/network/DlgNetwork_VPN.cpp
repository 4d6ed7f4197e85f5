/*
 * Binds a single switch to the VPN record and leaves loading and saving to the base page, which
 * calls back to the controller here.
 */
#include "settings/pages/network/DlgNetwork_VPN.h"

CDlgNetwork_VPN::CDlgNetwork_VPN(QWidget* parent) : CNetworkPage(parent)
{
    InitData();
}

void CDlgNetwork_VPN::InitData()
{
    PageRows rows(this);
    m_pActive = rows.AddSwitch("VPN Active");
    Bind(&NetworkVpnData::active, m_pActive);
    rows.Show();
}

bool CDlgNetwork_VPN::IsInputDataValid(InputDataErrorInfo& info)
{
    // Switching off needs no file. The refusal passes no editor, as no text field is at fault.
    return !m_pActive->GetData() || Network().IsOpenVPNConfigExist() ||
           Refuse(info, "Please upload VPN config file firstly!", nullptr);
}

bool CDlgNetwork_VPN::ReadRecord(NetworkVpnData& record) const
{
    return Network().GetVpnData(&record);
}

bool CDlgNetwork_VPN::WriteRecord(const NetworkVpnData& record)
{
    return Network().SetVpnData(record);
}
