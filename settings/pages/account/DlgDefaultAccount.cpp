#include "settings/pages/account/DlgDefaultAccount.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/CallFeatures.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"

#include <QComboBox>

#include <algorithm>

using NS_SETTING::CAdvancedCallFeatureController;

namespace {

// The id of the entry that stands in for the accounts when they cannot be read.
constexpr int NO_ACCOUNT = -1;
constexpr int NOT_USABLE_NOTE_MS = 2000;

// Whether the account is among the valid ones now.
bool IsStillValid(int accountId)
{
    AccountItemListData accounts;
    if (!CAdvancedCallFeatureController::GetInstance()->GetValidAccountList(&accounts))
        return true;
    return std::any_of(accounts.begin(), accounts.end(),
                       [accountId](const AccountData& account) { return account.accountId == accountId; });
}

} // namespace

CDlgDefaultAccount::CDlgDefaultAccount(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgDefaultAccount::InitData()
{
    PageRows rows(this);
    m_pAccounts = rows.AddChoice("Default Account", {});
    ListAccounts();
    rows.Show();
}

void CDlgDefaultAccount::ListAccounts()
{
    m_pAccounts->clear();
    AccountItemListData accounts;
    m_bAccountsRead = CAdvancedCallFeatureController::GetInstance()->GetValidAccountList(&accounts);
    if (!m_bAccountsRead) {
        m_pAccounts->addItem(TranslateText("No Account"), NO_ACCOUNT);
    } else {
        for (const AccountData& account : accounts) {
            if (!account.accountName.empty())
                m_pAccounts->addItem(QString::fromStdString(account.accountName), account.accountId);
        }
    }
}

int CDlgDefaultAccount::ChosenAccountId() const
{
    return m_pAccounts->currentIndex() < 0 ? NO_ACCOUNT : m_pAccounts->currentData().toInt();
}

bool CDlgDefaultAccount::LoadPageData()
{
    setFocus(Qt::OtherFocusReason);
    m_pAccounts->setCurrentIndex(
        m_pAccounts->findData(CAdvancedCallFeatureController::GetInstance()->GetDefaultAccountID()));
    return true;
}

bool CDlgDefaultAccount::IsStatusChanged()
{
    const int chosen = ChosenAccountId();
    return chosen >= 0 && chosen != CAdvancedCallFeatureController::GetInstance()->GetDefaultAccountID();
}

// Without an account chosen nothing is stored. Without the accounts read, "No Account" is the choice: the controller
// is asked to make it the default, which it refuses, and the page closes without a note, as "No Account" has said all.
bool CDlgDefaultAccount::SavePageData()
{
    auto* controller = CAdvancedCallFeatureController::GetInstance();
    if (!m_bAccountsRead) {
        static_cast<void>(controller->SetDefaultAccount(NO_ACCOUNT));
        return true;
    }
    const int chosen = ChosenAccountId();
    if (!IsStatusChanged() || controller->SetDefaultAccount(chosen))
        return true;
    if (IsStillValid(chosen))
        return SaveFailed();
    // The account went while the list was open: no retry could make it the default. The list is read again and
    // shows the default as it stands, for the user to choose among the accounts there are.
    ShowFailure("Account Not Usable!", NOT_USABLE_NOTE_MS);
    ListAccounts();
    LoadPageData();
    return false;
}
