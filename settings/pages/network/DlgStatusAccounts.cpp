/*
 * Lists one row per account id with its label and registration state, from a list read anew on
 * each redraw. LoadPageData() and UpdateWnd() share ShowAccounts(), which reports a failed read
 * separately from an empty list. The name the page was opened under decides whether rows react to
 * a press. In the reacting form, a row's position is the account id that OnEnterAction() turns
 * into a page name.
 */
#include "settings/pages/network/DlgStatusAccounts.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Status.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"

namespace {

constexpr std::string_view strActionFromStatus = "OpenSubPage(status_accounts)";

// Null for an account that is not listed or has no name.
const AccountStatusData* FindNamedAccount(const AccountStatusListData& list, int accountId)
{
    // The first entry with the id decides; if it has no label, later ones are not looked at.
    for (const AccountStatusData& account : list.accounts) {
        if (account.accountId == accountId)
            return account.label.empty() ? nullptr : &account;
    }
    return nullptr;
}

} // namespace

CDlgStatusAccounts::CDlgStatusAccounts(QWidget* parent) : CStatusPage(parent)
{
    SetWindowTitle(TranslateText("Status"));
    // The labels are made once and reused by every rebuild of the rows.
    for (QLabel*& state : m_states)
        state = CreateLabel();
}

// Every redraw reads the states anew; only the opening says that they could not be read, so the note comes once.
void CDlgStatusAccounts::UpdateWnd()
{
    bool read = false;
    ShowAccounts(read);
    CStatusPage::UpdateWnd();
}

bool CDlgStatusAccounts::LoadPageData()
{
    bool read = false;
    const bool known = ShowAccounts(read);
    // An empty list that was read correctly also returns false, but without the failure note.
    if (!read)
        LoadFailed();
    return known;
}

bool CDlgStatusAccounts::ShowAccounts(bool& read)
{
    // Compared on each call, not in the constructor, so the press effect is set both ways.
    const bool readOnly = m_strSubPageAction == strActionFromStatus;
    if (readOnly)
        DisablePressEffect();
    else
        SetListHasPressEffect(true);

    AccountStatusListData list;
    read = NS_SETTING::CStatusController::GetInstance()->GetPhoneAccountStatus(&list);
    const bool known = read && !list.accounts.empty();

    QVector<QWidgetPair> rows;
    // Every id gets a row, even an unused one; leaving one out would shift the later rows and open
    // the wrong account.
    for (int id = 0; id < MAX_ACCOUNT_NUM; ++id) {
        const AccountStatusData* account = known ? FindNamedAccount(list, id) : nullptr;
        // The label may still show an earlier state, so an account without a name clears it.
        m_states[id]->setText(account ? StateText(account->state) : QString());

        QWidgetPair row;
        // A label of 101 shows as (101), an unnamed or unlisted account as (Empty). If no accounts
        // are known at all, the rows also go without their state label.
        row.label = '(' + (account ? QString::fromStdString(account->label) : TranslateText("Empty")) + ')';
        row.widget = known ? m_states[id] : nullptr;
        if (!readOnly) {
            row.action = ACTION_ENTER;
            row.itemType = ITEM_MENU;
        }
        rows.append(std::move(row));
    }
    AddWidget(rows, true);
    return known;
}

bool CDlgStatusAccounts::OnAction(const QString& action)
{
    if (action != ACTION_ENTER)
        return false;
    OnEnterAction();
    return true;
}

void CDlgStatusAccounts::OnEnterAction()
{
    // Rows count from 0 and the page names from 1, so row 0 opens account_1. A negative index
    // means no selection and opens nothing.
    if (const int accountId = m_pFrameList->GetSelectDataIndex(); accountId >= 0)
        BaseUI_CreateSubPage(SubMenuData("OpenSubPage(account_" + std::to_string(accountId + 1) + ')'));
}

QString CDlgStatusAccounts::StateText(int state)
{
    return NameOf(state, {{"Unknown", ACCOUNT_UNKNOWN},
                          {"Disabled", ACCOUNT_DISABLED},
                          {"Registering", ACCOUNT_REGISTERING},
                          {"Registered", ACCOUNT_REGISTERED},
                          {"Register fail", ACCOUNT_REGISTER_FAILED},
                          {"Unregistered", ACCOUNT_UNREGISTERED},
                          {"System default account", ACCOUNT_SYSTEM_DEFAULT},
                          {"Inexitstence", ACCOUNT_NONEXISTENT},
                          {"Unregistering", ACCOUNT_UNREGISTERING},
                          {"Exit", ACCOUNT_EXITED}});
}
