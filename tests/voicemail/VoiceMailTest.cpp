/*
 * Tests the page that edits each account's voice mail number and the overview that shows the mail
 * counts and calls those numbers. Tests prepare accounts in the settings store, work the pages by
 * keys or touch, and compare both the screen and the stored numbers. Comparing both matters most
 * where a save fails or the fields are locked, since the two may then differ or must stay
 * untouched.
 */
#include "platform/Account.h"
#include "platform/SubPage.h"
#include "settings/frame/EntryPoints.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QLineEdit>

namespace {

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";

class VoiceMail : public test::PhoneTest
{
protected:
    // Accounts count from 1 here, as in the setting's key.
    static std::string StoredNumber(int account)
    {
        return sim::Store().Get("Account" + std::to_string(account) + ".VoiceMail.Number");
    }
};

TEST_F(VoiceMail, NumbersAreReachedChangedAndSaved)
{
    Keys("F4");
    Select("Message");
    Keys("OK");
    Select("Set Voice Mail");
    Keys("OK");
    ASSERT_EQ(Page(), "CDlgSetVoiceMail");
    ASSERT_EQ(Rows().size(), MAX_ACCOUNT_NUM);
    EXPECT_EQ(Rows().mid(0, 2), QStringList({"1.Account1 No.=*97", "2.Account2 No.="}));
    EXPECT_EQ(SelectedLabel(), "1.Account1 No.");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());

    // The Message key at the end must neither leave the page nor drop the digits just typed.
    Keys("Down 8 0 0 Message");
    EXPECT_EQ(Rows().value(1), "2.Account2 No.=800");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    TapSoftkey(4);
    // Empty because a successful save closes the page.
    EXPECT_EQ(Page(), "");

    Restart();
    // This entry point counts accounts from 0, so 1 selects the second row. After the restart the
    // number can only come from the store.
    test::Do([] { SettingUI_OpenSetVoiceMailPage(1); });
    EXPECT_EQ(SelectedLabel(), "2.Account2 No.");
    EXPECT_EQ(Rows().value(1), "2.Account2 No.=800");
    EXPECT_EQ(StoredNumber(1), "*97");
}

TEST_F(VoiceMail, ALockedKeypadShowsTheNumbersAndKeepsThemWhole)
{
    // A field that cut this number short would store the shortened one when the page is saved.
    const std::string longNumber(120, '5');
    test::Set("Account3.VoiceMail.Number", longNumber);
    test::Set("KeyGuard.Enabled", 1);
    test::Set("KeyGuard.Locked", 1);
    Open("CDlgSetVoiceMail");
    CDlgBaseSubPage* page = sim::TopPage();
    ASSERT_TRUE(page);
    const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
    // Also keeps the next check from passing on an empty list.
    EXPECT_EQ(edits.size(), MAX_ACCOUNT_NUM);
    EXPECT_TRUE(std::none_of(edits.begin(), edits.end(), [](QLineEdit* edit) { return edit->isEnabled(); }));
    EXPECT_FALSE(page->IsStatusChanged());

    // Runs the save on the page itself and not through the keypad, which is locked here.
    test::Do([page] { page->RunAction("SaveData"); });
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(StoredNumber(1), "*97");
    EXPECT_EQ(StoredNumber(3), longNumber);
}

TEST_F(VoiceMail, AFailedReadOrWriteLosesNothing)
{
    {
        // One unreadable number is enough to leave the whole page without rows. The block ends the
        // fault, so that the next F4 can read.
        const test::FailingReads failing("Account5.VoiceMail");
        Open("CDlgSetVoiceMail");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
    }
    EXPECT_TRUE(Rows().isEmpty());
    {
        const test::WriteCounter writes;
        Keys("F4"); // reads instead of saving
        EXPECT_EQ(Rows().value(0), "1.Account1 No.=*97");
        EXPECT_EQ(writes.Count(), 0);
    }
    Keys("Home");

    Open("CDlgSetVoiceMail");
    // Only the last account's write fails, yet account 1 must keep *97 in the store: the numbers
    // are saved together or not at all. The screen still holds *98 for another try.
    const test::FailingWrites failing("Account16.VoiceMail");
    Type("*98");
    Keys("F4");
    EXPECT_EQ(Popup(), SAVE_FAILED);
    Keys("OK");
    EXPECT_EQ(Rows().value(0), "1.Account1 No.=*98");
    EXPECT_EQ(StoredNumber(1), "*97");
}

TEST_F(VoiceMail, TheOverviewShowsEachAccountByItsState)
{
    test::Set("Account1.VoiceMail.New", 12);
    test::Set("Sim.Account2.State", ACCOUNT_UNREGISTERED);
    test::Set("Sim.Account3.State", ACCOUNT_REGISTER_FAILED);
    // Account 4 is active but gets no user name or server, and shows as failed. Account 5 gets
    // both, and its mail counts appear although its state is ACCOUNT_SYSTEM_DEFAULT.
    test::Set("Account4.Active", 1);
    test::Set("Account5.Active", 1);
    test::Set("Account5.UserName", "1005");
    test::Set("Account5.SipServer1", "sip.example.com");
    test::Set("Account5.Label", "<b>Lager</b>");
    test::Set("Sim.Account5.State", ACCOUNT_SYSTEM_DEFAULT);
    test::Set("Account5.VoiceMail.Old", 1);
    test::Set("Account6.Active", 1);
    // An account that is still registering is shown as failed too.
    test::Set("Sim.Account6.State", ACCOUNT_REGISTERING);

    Keys("F4");
    Select("Message");
    Keys("OK OK");
    ASSERT_EQ(Page(), "CDlgViewVoiceMail");
    EXPECT_EQ(Rows().size(), MAX_ACCOUNT_NUM);
    EXPECT_EQ(Rows().mid(0, 7),
              QStringList({"1.Reception=12 new 5 old mail", "2.Account2=Unregistered", "3.Account3=Register Failed",
                           "4.Account4=Register Failed", "5.<b>Lager</b>=0 new 1 old mail",
                           "6.Account6=Register Failed", "7.Account7=Unregistered"}));
    EXPECT_EQ(Screen().softkeys.value(3), "");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    // There is nothing to save, which counts as success.
    EXPECT_TRUE(sim::TopPage()->SavePageData());
}

TEST_F(VoiceMail, FiringARowCallsOrLeadsToTheNumbers)
{
    Open("CDlgViewVoiceMail");
    for (const char* key : {"OK", "Message"}) {
        Keys(key);
        EXPECT_EQ(Popup(), "Calling *97") << key;
        Keys("OK");
    }
    TapRow(0, 400);
    EXPECT_EQ(Popup(), "Calling *97");
    Keys("OK");

    // Changed while the page is open: firing the row has to go by the present state, not by the
    // one read at opening.
    test::Set("Sim.Account1.State", ACCOUNT_REGISTER_FAILED);
    Keys("OK");
    EXPECT_EQ(Popup(), "Account Not Usable!");
    // This note closes by itself, without a key press, before 2.1 seconds are over.
    test::Wait(2100);
    EXPECT_EQ(Popup(), "");

    // Account 3 has no number to call, so its row leads to the page for entering one, with the
    // same account selected.
    Keys("Down Down OK");
    EXPECT_EQ(Page(), "CDlgSetVoiceMail");
    EXPECT_EQ(SelectedLabel(), "3.Account3 No.");
}

} // namespace
