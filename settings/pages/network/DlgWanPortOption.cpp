/*
 * Edits the WAN port's IP mode and links to a settings page for each family. The mode is an
 * ordinary bound record that the base page loads and saves, while the links are handled in
 * OnAction().
 */
#include "settings/pages/network/DlgWanPortOption.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/WindowStack.h"

CDlgWanPortOption::CDlgWanPortOption(QWidget* parent) : CNetworkPage(parent)
{
    InitData();
}

void CDlgWanPortOption::InitData()
{
    PageRows rows(this);
    Bind(&WanIpMode::mode,
         rows.AddChoice("IPaddress Mode",
                        {{"IPV4", IP_MODE_IPV4}, {"IPV6", IP_MODE_IPV6}, {"IPV4 & IPV6", IP_MODE_BOTH}}));
    rows.AddLink(TranslateText("IPV4"));
    rows.AddLink(TranslateText("IPV6"));
    rows.Show();
}

bool CDlgWanPortOption::OnAction(const QString& action)
{
    if (action != "enter")
        return false;
    // The mode choice is row 0, so the links in rows 1 and 2 become families 0 and 1. Row 0 gives
    // -1, which opens nothing but still counts as handled.
    int family = m_pFrameList->GetSelectDataIndex() - 1;
    if (family == FAMILY_IPV4 || family == FAMILY_IPV6)
        BaseUI_CreateSubPage(SubMenuData("OpenSubPage(network_wan_port)", &family));
    return true;
}

bool CDlgWanPortOption::ReadRecord(WanIpMode& record) const
{
    return Network().GetWanIPMode(&record.mode);
}

bool CDlgWanPortOption::WriteRecord(const WanIpMode& record)
{
    return Network().SetWanIPMode(record.mode);
}
