#include "settings/pages/account/DlgDefaultAccount.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/AdvancedCallFeatures.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"

#include <QComboBox>

using NS_SETTING::CAdvancedCallFeatureController;

namespace {

// The entry that stands in for the accounts when they cannot be read.
constexpr int UNKNOWN_ACCOUNTS = -1;
constexpr int NO_ACCOUNT_CHOSEN = -2;

} // namespace

CDlgDefaultAccount::CDlgDefaultAccount(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgDefaultAccount::InitData()
{
    PageRows rows(this);
    m_pAccounts = rows.AddChoice("Default Account", {});
    AccountItemListData accounts;
    if (!CAdvancedCallFeatureController::GetInstance()->GetValidAccountList(&accounts)) {
        m_pAccounts->addItem(TranslateText("No Account"), UNKNOWN_ACCOUNTS);
    } else {
        for (const AccountData& account : accounts) {
            if (!account.accountName.empty())
                m_pAccounts->addItem(QString::fromStdString(account.accountName), account.accountId);
        }
    }
    rows.Show();
}

int CDlgDefaultAccount::ChosenAccountId() const
{
    return m_pAccounts->currentIndex() < 0 ? NO_ACCOUNT_CHOSEN : m_pAccounts->currentData().toInt();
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

// With no account to choose from, nothing is stored; an unreadable list of accounts is a failure.
bool CDlgDefaultAccount::SavePageData()
{
    const int chosen = ChosenAccountId();
    if (chosen == UNKNOWN_ACCOUNTS)
        return SaveFailed();
    return chosen == NO_ACCOUNT_CHOSEN || CAdvancedCallFeatureController::GetInstance()->SetDefaultAccount(chosen) ||
           SaveFailed();
}
