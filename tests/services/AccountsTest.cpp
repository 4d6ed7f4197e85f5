/*
 * Writes accounts through one interface and reads them back through the others: the manager, the
 * click actions, the config parser and the account state call. They share the same settings, so a
 * change made by one must show in the rest. Ids count from 0 to 15, while setting names and click
 * actions count from 1 to 16.
 */
#include "simulator/services/Accounts.h"
#include "platform/Config.h"
#include "tests/support/Services.h"

namespace {

class AccountsTest : public test::ServiceTest
{
protected:
    std::vector<int> ValidIds() const
    {
        // The list starts with one default account in it, so an extra id in the result would
        // reveal that the call adds to the list instead of replacing its content.
        std::list<CAccount> accounts(1);
        m_manager->GetValidAccountList(accounts);
        std::vector<int> ids;
        for (const CAccount& account : accounts)
            ids.push_back(account.GetAccountId());
        return ids;
    }

    CAccountManager* m_manager = CAccountManager::GetInstance();
    NS_SETTING::CAccountController* m_controller = NS_SETTING::CAccountController::GetInstance();
};

TEST_F(AccountsTest, ASavedAccountShowsThroughEveryInterface)
{
    AccountDetailData account;
    account.active = true;
    account.userName = "2016";
    account.sipServer2 = "backup.example.com";
    // The action account_16 means id 15. With just the second server filled in, GetServerName has
    // to fall back to it.
    ASSERT_TRUE(m_controller->SetAccountByClickAction("OpenSubPage(account_16)", account));

    EXPECT_EQ(ValidIds(), (std::vector{0, 1, 2, 15}));
    EXPECT_EQ(m_manager->GetAccountNum(true), 4);
    EXPECT_EQ(m_manager->GetAccountNum(false), 16);
    EXPECT_EQ(m_manager->GetAccountByAccountId(15)->GetServerName(), "backup.example.com");
    EXPECT_EQ(configParser_GetConfigString(configParser_GetAccountConfigName("AccountUserName", 15)), "2016");
    EXPECT_EQ(sim::AccountName(15), "2016");
    ASSERT_TRUE(m_controller->GetAccountByClickAction(&account, "account_1"));
    EXPECT_EQ(account.label, "Reception");
}

TEST_F(AccountsTest, ThereIsNothingOutsideTheSlots)
{
    AccountDetailData account;
    // Slots 1 to 16 exist, so 0 and 17 lie just outside. The long number does not fit a 32-bit int
    // and must not wrap round to a valid slot.
    for (const char* action : {"OpenSubPage(account_0)", "OpenSubPage(account_17)", "account_99999999999", ""}) {
        EXPECT_FALSE(m_controller->GetAccountByClickAction(&account, action)) << action;
        EXPECT_FALSE(m_controller->SetAccountByClickAction(action, account)) << action;
    }
    EXPECT_FALSE(m_controller->GetAccountByClickAction(nullptr, "account_1"));
    for (const int id : {-1, 16}) {
        EXPECT_EQ(m_manager->GetAccountByAccountId(id), nullptr);
        EXPECT_EQ(acc_GetState(id), ACCOUNT_NONEXISTENT);
    }
}

TEST_F(AccountsTest, TheStateFollowsTheSettings)
{
    // Account2 has the id 1, and without a server its registration fails. Account3 takes the state
    // set here, and id 3 is not active.
    test::Set("Account2.SipServer1", "");
    test::Set("Sim.Account3.State", ACCOUNT_REGISTERING);
    EXPECT_EQ(acc_GetState(0), ACCOUNT_REGISTERED);
    EXPECT_EQ(acc_GetState(1), ACCOUNT_REGISTER_FAILED);
    EXPECT_EQ(acc_GetState(2), ACCOUNT_REGISTERING);
    EXPECT_EQ(acc_GetState(3), ACCOUNT_DISABLED);
}

TEST_F(AccountsTest, TheDefaultAccountIsAValidOne)
{
    EXPECT_FALSE(m_manager->SetDefaultAccount(3));
    ASSERT_TRUE(m_manager->SetDefaultAccount(2));
    EXPECT_EQ(m_manager->GetDefaultAccountID(), 2);
    // Turning off Account1 and Account3 removes the ids 0 and 2, including the default just
    // chosen, so id 1 takes over.
    test::Set("Account1.Active", 0);
    test::Set("Account3.Active", 0);
    EXPECT_EQ(m_manager->GetDefaultAccountID(), 1);
}

} // namespace
