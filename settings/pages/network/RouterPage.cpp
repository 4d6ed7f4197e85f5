/*
 * Holds what pages on the router record share: loading, comparing and saving with their own notes,
 * and a form with address, mask and DHCP state. CRouterRecordPage replaces the base page's load,
 * change test and save so that a failed read is announced in its own words. CRouterForm builds on
 * it, creating its editors through CreateAddress(), which also registers them for the input method
 * set at each load.
 */
#include "settings/pages/network/RouterPage.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/InputMethods.h"

namespace {
constexpr int ROUTER_NOTE_MS = 1000;
}

CRouterRecordPage::CRouterRecordPage(QWidget* parent, const char* loadInputMethod)
    : CNetworkPage(parent), m_pszLoadInputMethod(loadInputMethod)
{
    // The base page's SaveOver() uses this duration too, so a failed write is shown for as long as
    // the other notes.
    m_iNoteMs = ROUTER_NOTE_MS;
}

QLineEdit* CRouterRecordPage::CreateAddress(std::string NetworkRouterData::*member)
{
    QLineEdit* edit = PageRows(this).CreateEdit(EDIT_IPV4, TEXT_INPUT_METHODS);
    // LoadPageData() sets the input method on the editors in this list, so an address editor made
    // elsewhere would be passed over.
    m_addresses.push_back(edit);
    return BindTrimmed(member, edit);
}

bool CRouterRecordPage::LoadPageData()
{
    // Null leaves the editors' input methods as they are.
    if (m_pszLoadInputMethod) {
        for (QLineEdit* edit : m_addresses)
            qSetCurrentIME(edit, m_pszLoadInputMethod);
    }
    if (LoadRecord())
        return true;
    ShowFailure("Load Config Data Failed!", m_iNoteMs);
    return false;
}

bool CRouterRecordPage::ReadForComparison(NetworkRouterData& stored) const
{
    // ReadStored() also fails when no record is loaded, so callers test HasRecord() first;
    // otherwise this note would appear with no read attempted.
    if (ReadStored(stored))
        return true;
    ShowFailure("GetConfigData Failed, Please Retry!", m_iNoteMs);
    return false;
}

bool CRouterRecordPage::IsStatusChanged()
{
    NetworkRouterData stored;
    // A failed read shows its note and then counts as unchanged.
    return HasRecord() && ReadForComparison(stored) && IsChanged(stored);
}

bool CRouterRecordPage::SavePageData()
{
    if (!HasRecord())
        return LoadInsteadOfSaving(*this);
    NetworkRouterData stored;
    // The read has shown its own note when it fails, so false is returned without a second one.
    return ReadForComparison(stored) && SaveOver(stored);
}

CRouterForm::CRouterForm(QWidget* parent, const char* loadInputMethod)
    : CRouterRecordPage(parent, loadInputMethod), m_pAddress(CreateAddress(&NetworkRouterData::address)),
      m_pMask(CreateAddress(&NetworkRouterData::mask)), m_pDhcpState(PageRows(this).CreateLabel())
{
    // Stands in until a record is displayed.
    m_pDhcpState->setText(TranslateText("Disabled"));
    Display([this](const NetworkRouterData& record) {
        m_pDhcpState->setText(TranslateText(record.dhcpServer ? "Enabled" : "Disabled"));
    });
}

// Returns the DHCP row so that the caller can go on to adjust it; the given action applies to the
// two address rows alone.
QWidgetPair& CRouterForm::AddRouterRows(PageRows& rows, const char* editAction) const
{
    rows.Add("IP", m_pAddress).action = editAction;
    rows.Add("Subnet Mask", m_pMask).action = editAction;
    return rows.AddLink(TranslateText("DHCP Server"), m_pDhcpState);
}

// Fields that were never loaded are not checked, since their Save only loads them.
bool CRouterForm::IsInputDataValid(InputDataErrorInfo& info)
{
    return !HasRecord() || CheckFields(info, {{m_pAddress, EDIT_IPV4, "Invalid IP Address!"},
                                              {m_pMask, EDIT_IPV4_MASK, "Invalid Subnet Mask!"}});
}

bool CRouterForm::OnAction(const QString& action)
{
    if (action != "enter")
        return false;
    BaseUI_CreateSubPage(SubMenuData("OpenSubPage(network_dhcp_server)"));
    return true;
}

// Opening the page has just loaded it.
void CRouterForm::showEvent(QShowEvent* /*event*/)
{
    // The exchange returns the old value: false on the first show, which skips the load, and true
    // on later ones. Coming back from the DHCP page therefore reads the record again and brings
    // its state up to date.
    if (std::exchange(m_bShownBefore, true))
        LoadPageData();
}
