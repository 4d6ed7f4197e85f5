// The registration state of every account. Opened as "status_accounts" it is a plain list; under any other name
// each row leads to its account's settings.
#pragma once

#include "platform/Account.h"
#include "settings/pages/network/StatusPage.h"

class CDlgStatusAccounts : public CStatusPage
{
    Q_OBJECT
public:
    explicit CDlgStatusAccounts(QWidget* parent);

    void UpdateWnd() override;
    bool LoadPageData() override;
    bool OnAction(const QString& action) override;

private:
    // Rebuilds the rows from a fresh read, and says whether the accounts are known and whether the read worked.
    bool ShowAccounts(bool& read);
    void OnEnterAction();
    static QString StateText(int state);

    std::array<QLabel*, MAX_ACCOUNT_NUM> m_states{};
};
