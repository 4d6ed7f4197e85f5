#include "settings/pages/network/DlgNetworkRouter.h"

#include "UICommon/UIKernel/LanguageHelper.h"

CDlgNetworkRouter::CDlgNetworkRouter(QWidget* parent) : CRouterForm(parent, "123")
{
    InitData();
}

void CDlgNetworkRouter::InitData()
{
    m_strTitle = TranslateText("Router");
    PageRows rows(this);
    AddRouterRows(rows, "").itemType = ITEM_PLAIN;
    rows.Show();
}

bool CDlgNetworkRouter::SavePageData()
{
    if (!HasRecord())
        return LoadInsteadOfSaving(*this);
    NetworkRouterData stored;
    if (!ReadForComparison(stored))
        return false;
    // A save that changes nothing that the page shows leaves the port's mode alone too. Otherwise the mode and the
    // router's record land together, so that a failure leaves the port as it was.
    if (!IsChanged(stored))
        return true;
    return SaveOver(stored, [](bool& switching) {
        switching = Network().GetPCPortMode() != PC_PORT_ROUTER;
        return !switching || Network().SetPCPortMode(PC_PORT_ROUTER);
    });
}
