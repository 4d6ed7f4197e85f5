// The choice of the default account, the one the phone uses when the user picks none, among the valid accounts. The
// accounts are listed as they were when the page was built, or when a save found the chosen one gone.
#pragma once

#include "platform/SubPage.h"

class QComboBox;

class CDlgDefaultAccount : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgDefaultAccount(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;

private:
    void InitData();
    // Fills the choice with the valid accounts as they are now.
    void ListAccounts();
    // The account of the current entry; negative without one, and when the accounts could not be read.
    int ChosenAccountId() const;

    QComboBox* m_pAccounts = nullptr;
    bool m_bAccountsRead = false;
};
