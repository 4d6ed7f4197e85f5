/*
 * Shows the IP mode and MAC address below two links to the status of each address family.
 * OnAction() turns the selected row straight into the family for the page it opens, so the links
 * must stay the first two rows, in this order.
 */
#include "settings/pages/network/DlgStatusNetwork.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Status.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"

CDlgStatusNetwork::CDlgStatusNetwork(QWidget* parent) : CStatusPage(parent)
{
    InitPageData();
}

// The position of each link is its IP_FAMILY.
void CDlgStatusNetwork::InitPageData()
{
    PageRows rows(this);
    rows.AddLink(TranslateText("IPV4 Status"));
    rows.AddLink(TranslateText("IPV6 Status"));
    AddValue(rows, "IPAddress Mode", m_pIPMode);
    AddValue(rows, "MAC", m_pMac);
    rows.Show();
}

bool CDlgStatusNetwork::LoadPageData()
{
    PhoneNetworkStatusData status;
    // Only the success of this read matters here; both texts come from other calls.
    if (!NS_SETTING::CStatusController::GetInstance()->GetPhoneNetworkStatus(&status))
        return LoadFailed();
    m_pIPMode->setText(NameOf(NS_SETTING::CNetworkController::GetInstance()->GetWanIPMode(),
                              {{"IPV4", IP_MODE_IPV4}, {"IPV6", IP_MODE_IPV6}, {"IPv4 & IPv6", IP_MODE_BOTH}}));
    m_pMac->setText(QString::fromUtf8(netGetMACText('-', 0)));
    return true;
}

bool CDlgStatusNetwork::OnAction(const QString& action)
{
    int family = m_pFrameList->GetSelectDataIndex();
    // The mode and MAC rows lie past the links, so their index matches no family and the action
    // stays unhandled.
    if (action != ACTION_ENTER || (family != FAMILY_IPV4 && family != FAMILY_IPV6))
        return false;
    // The pointer is to a local, which is gone once this function returns.
    BaseUI_CreateSubPage(SubMenuData("OpenSubPage(status_ip_mode_status)", &family));
    return true;
}
