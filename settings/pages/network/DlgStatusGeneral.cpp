/*
 * Shows the phone's addresses, MAC and firmware in a small fixed panel. The constructor reads the
 * IP mode, lays out rows for the families in use and fills them at once; LoadPageData() fills them
 * again and reports a failed read. The rows are not rebuilt, so they keep to the mode found at
 * construction.
 */
#include "settings/pages/network/DlgStatusGeneral.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/Status.h"
#include "settings/pages/common/Notes.h"

namespace {

constexpr QRect RECT_PANEL(0, 0, 480, 170);

} // namespace

CDlgStatusGeneral::CDlgStatusGeneral(QWidget* parent)
    : CStatusPage(parent), m_iIPMode(NS_SETTING::CNetworkController::GetInstance()->GetWanIPMode())
{
    DisablePressEffect();
    setGeometry(RECT_PANEL);
    InitPageData();
    ShowStatus();
}

void CDlgStatusGeneral::SetData(void* /*data*/)
{
    // The opening data is ignored; only the window type and title are set.
    m_eWindowType = WT_SUB_PAGE;
    SetWindowTitle(TranslateText("Status"));
}

void CDlgStatusGeneral::InitPageData()
{
    PageRows rows(this);
    // Each test excludes the other family's sole mode, so with IP_MODE_BOTH both rows appear.
    if (m_iIPMode != IP_MODE_IPV6)
        AddValue(rows, "IPV4", m_pIPv4);
    if (m_iIPMode != IP_MODE_IPV4)
        AddValue(rows, "IPV6", m_pIPv6);
    AddValue(rows, "MAC", m_pMac);
    AddValue(rows, "Firmware", m_pFirmware);
    rows.Show();
}

// The constructor has shown the values already; the opening reads them anew and says when they could not be read.
bool CDlgStatusGeneral::LoadPageData()
{
    return ShowStatus() || LoadFailed();
}

bool CDlgStatusGeneral::ShowStatus()
{
    m_pFrameList->SelectByDataIndex(0);

    const auto* controller = NS_SETTING::CStatusController::GetInstance();
    PhoneStatusData phone;
    const bool phoneRead = controller->GetPhoneStatusData(&phone);
    // The texts are set before the result is judged, so a failed read does not leave an earlier
    // reading on show.
    ShowText(m_pMac, phone.mac);
    ShowText(m_pFirmware, phone.firmware);

    // An address that cannot be read stays empty.
    PhoneNetworkStatusData ipv4;
    PhoneNetworkStatusData ipv6;
    // A family that is not in use counts as read without asking for it; otherwise an IPv4-only
    // phone could report a failure over IPv6.
    const bool ipv4Read = m_iIPMode == IP_MODE_IPV6 || controller->GetPhoneIPv4NetworkStatus(&ipv4);
    const bool ipv6Read = m_iIPMode == IP_MODE_IPV4 || controller->GetPhoneIPv6NetworkStatus(&ipv6);
    ShowText(m_pIPv4, ipv4.address);
    ShowText(m_pIPv6, ipv6.address);
    return phoneRead && ipv4Read && ipv6Read;
}

bool CDlgStatusGeneral::eventFilter(QObject* watched, QEvent* event)
{
    // Events of objects outside this panel are let through unfiltered.
    return isChildOf(watched, this) && CStatusPage::eventFilter(watched, event);
}
