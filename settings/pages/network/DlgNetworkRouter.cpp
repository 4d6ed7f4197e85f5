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
    const bool switching = Network().GetPCPortMode() != PC_PORT_ROUTER;
    if (switching && !Network().SetPCPortMode(PC_PORT_ROUTER))
        return SaveFailed(m_iNoteMs);
    return SaveOver(stored) && (!switching || NetworkChanged());
}
