/*
 * Checks the page that chooses the default account: which accounts it offers, when a choice is
 * stored, and what happens when a read, a write or the chosen account fails. The tests choose by
 * keys or taps, then compare the row shown and the number stored as DefaultAccount. That number is
 * the account's own and not its place in the list.
 */
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";

using DefaultAccount = test::PhoneTest;

TEST_F(DefaultAccount, ListsTheValidAccountsAndStoresTheChoice)
{
    // Leaves 1, 3 and 4 to choose from. Account 4 is given a user name but no label here and
    // appears as 1004; its second SIP server is enough to make it valid.
    test::Set("Account2.Active", 0);
    test::Set("Account4.Active", 1);
    test::Set("Account4.UserName", "1004");
    test::Set("Account4.SipServer2", "backup.example.com");
    Keys("F4");
    Select("Advanced");
    Keys("OK");
    Select("Accounts");
    Keys("OK OK");
    ASSERT_EQ(Page(), "CDlgDefaultAccount");
    EXPECT_EQ(Rows(), QStringList{"1.Default Account=Reception"});
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());

    // The first step goes from account 1 to 3, since 2 is inactive, and the second to 4.
    Keys("Right Right");
    EXPECT_EQ(Rows(), QStringList{"1.Default Account=1004"});
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    Keys("F4");
    EXPECT_EQ(Page(), "");
    // Account 4 is third in the list, so a stored 3 would mean that the position was saved instead
    // of the number.
    EXPECT_EQ(sim::Store().GetInt("DefaultAccount"), 4);

    Restart();
    Open("CDlgDefaultAccount");
    EXPECT_EQ(Rows(), QStringList{"1.Default Account=1004"});
}

TEST_F(DefaultAccount, TouchChoosesAndSaves)
{
    Open("CDlgDefaultAccount");
    TapRow(0, VALUE_X);
    EXPECT_EQ(Popup(), "1.Default Account");
    // Fixed screen positions, tied to the layout of the popup and the order of its entries.
    Tap(250, 229);
    Tap(512, 335);
    EXPECT_EQ(Rows(), QStringList{"1.Default Account=Sales"});
    TapSoftkey(4);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::Store().GetInt("DefaultAccount"), 2);
}

TEST_F(DefaultAccount, WithoutAnAccountToChooseNothingIsStored)
{
    for (const char* account : {"Account1.Active", "Account2.Active", "Account3.Active"})
        test::Set(account, 0);
    Open("CDlgDefaultAccount");
    EXPECT_EQ(Rows(), QStringList{"1.Default Account="});
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    const test::WriteCounter writes;
    Keys("F4");
    EXPECT_EQ(Page(), "");
    // F4 closes the page as usual, but with nothing chosen there must not be a single write.
    EXPECT_EQ(writes.Count(), 0);
}

// "No Account" says that the accounts could not be read; saving it stores nothing and needs no note.
TEST_F(DefaultAccount, AnUnreadListSavesNothingQuietlyAndAFailedWriteIsNoSuccess)
{
    {
        // One unreadable account is enough to leave the list unread. The page keeps that state
        // after the block, when reads work again.
        const test::FailingReads failing("Account3.");
        Open("CDlgDefaultAccount");
    }
    EXPECT_EQ(Rows(), QStringList{"1.Default Account="});
    Keys("Right");
    EXPECT_EQ(Rows(), QStringList{"1.Default Account=No Account"});
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    {
        const test::WriteCounter writes;
        Keys("F4");
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(Page(), "");
        EXPECT_EQ(writes.Count(), 0);
    }

    Open("CDlgDefaultAccount");
    // Only the write of the choice fails here. Sales can be selected and stays selected after the
    // message, while the stored number remains 1.
    const test::FailingWrites failing("DefaultAccount");
    Keys("Right F4");
    EXPECT_EQ(Popup(), SAVE_FAILED);
    Keys("OK");
    EXPECT_EQ(Rows(), QStringList{"1.Default Account=Sales"});
    EXPECT_EQ(sim::Store().GetInt("DefaultAccount"), 1);
}

} // namespace

// An account that goes while the list is open cannot become the default: the page says so once, lists the accounts
// there are, and the next choice is stored.
TEST_F(DefaultAccount, AnAccountRemovedWhileTheListIsOpenIsRefusedOnceAndTheListIsReadAgain)
{
    Open("CDlgDefaultAccount");
    Keys("Right");
    ASSERT_EQ(Rows(), QStringList{"1.Default Account=Sales"});
    // Account 2 is Sales, the entry selected on the page but not yet saved.
    test::Set("Account2.Active", 0);
    Keys("F4");
    EXPECT_EQ(Popup(), "Account Not Usable!");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgDefaultAccount");
    // The list read again starts at the stored default, which is still account 1.
    EXPECT_EQ(Rows(), QStringList{"1.Default Account=Reception"});
    Keys("Right");
    EXPECT_NE(Rows(), QStringList{"1.Default Account=Sales"});
    Keys("F4");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Page(), "");
    // With account 2 gone from the list, one step right from account 1 reaches account 3.
    EXPECT_EQ(sim::Store().GetInt("DefaultAccount"), 3);
}
