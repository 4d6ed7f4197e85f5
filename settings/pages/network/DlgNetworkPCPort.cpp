#include "settings/pages/network/DlgNetworkPCPort.h"

#include "UICommon/UIKernel/LanguageHelper.h"

namespace {
constexpr char REFRESH_SOFTKEY[] = "Refresh_Softkey";
}

// Its address edits keep the input method that the user chose last, from the first of their list on.
CDlgNetworkPCPort::CDlgNetworkPCPort(QWidget* parent) : CRouterForm(parent, nullptr)
{
    InitData();
}

void CDlgNetworkPCPort::InitData()
{
    m_pType = PageRows(this).CreateChoice({{"Bridge", PC_PORT_BRIDGE}, {"Router", PC_PORT_ROUTER}});
    connect(m_pType, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDlgNetworkPCPort::OnCmbTypeChanged);
}

void CDlgNetworkPCPort::OnCmbTypeChanged(int /*index*/)
{
    PageRows rows(this);
    rows.Add("Type", m_pType).action = REFRESH_SOFTKEY;
    if (ChosenMode() == PC_PORT_ROUTER)
        AddRouterRows(rows, REFRESH_SOFTKEY);
    rows.Show();
}

// A type that the user has chosen stays chosen when the page reads again.
bool CDlgNetworkPCPort::LoadPageData()
{
    const bool chosen = std::exchange(m_bTypeShown, true) && ChosenMode() != m_iStoredMode;
    m_iStoredMode = Network().GetPCPortMode();
    if (!chosen)
        m_pType->setCurrentIndex(m_pType->findData(m_iStoredMode));
    OnCmbTypeChanged(m_pType->currentIndex());
    return CRouterForm::LoadPageData();
}

bool CDlgNetworkPCPort::IsStatusChanged()
{
    return ChosenMode() != m_iStoredMode || (ChosenMode() == PC_PORT_ROUTER && CRouterForm::IsStatusChanged());
}

bool CDlgNetworkPCPort::IsInputDataValid(InputDataErrorInfo& info)
{
    if (ChosenMode() != PC_PORT_ROUTER || CRouterForm::IsInputDataValid(info))
        return true;
    // This page gives its two messages in English whatever the language. With no language loaded, the text stays so.
    info.message = CLanguageHelper().ParseLangText(info.message);
    info.asWritten = true;
    return false;
}

bool CDlgNetworkPCPort::SavePageData()
{
    const int mode = ChosenMode();
    const bool switching = mode != m_iStoredMode;
    // A bridge stores the mode alone, which was read whether or not the router's record could be.
    if (!HasRecord() && !(switching && mode == PC_PORT_BRIDGE))
        return LoadInsteadOfSaving(*this);
    NetworkRouterData stored;
    if (mode == PC_PORT_ROUTER &&
        !(switching ? ReadStored(stored) || SaveFailed(m_iNoteMs) : ReadForComparison(stored)))
        return false;
    bool saved = !switching;
    if (mode == PC_PORT_ROUTER) {
        // The mode and the router's record land together, so that a failure leaves the port as it was.
        saved = SaveOver(stored, [&](bool& wrote) {
            wrote = switching;
            return !switching || Network().SetPCPortMode(mode);
        });
    } else if (switching) {
        saved = Network().SetPCPortMode(mode) ? NetworkChanged() : SaveFailed(m_iNoteMs);
    }
    if (saved)
        m_iStoredMode = mode;
    return saved;
}

bool CDlgNetworkPCPort::OnAction(const QString& action)
{
    if (action == REFRESH_SOFTKEY)
        emit RefreshSoftkey();
    return CRouterForm::OnAction(action);
}
