/*
 * Checks the account page from the outside, through keys, taps, popups and row texts, and compares
 * the outcome with the store. A typical test opens account 2, changes a row and saves; the page is
 * expected to close on success and to stay open with a message on failure. Failing reads and
 * writes are objects that act while they live, so the block they stand in decides which steps they
 * affect.
 */
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QLineEdit>

namespace {

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";
constexpr char LONG_LABEL[] = "Reception Front Desk Main Building";
constexpr char LONG_NAME[] = "Alexandra Montgomery-Fitzgerald";

class AccountPage : public test::PhoneTest
{
protected:
    // Reads the store and not the page, so an expectation on it shows what was really saved.
    static std::string Stored(const std::string& field) { return sim::Store().Get("Account2." + field); }
};

TEST_F(AccountPage, IsReachedChangedAndSavedByKeys)
{
    Keys("F4");
    Select("Advanced");
    Keys("OK");
    Select("Accounts");
    Keys("OK");
    Select("Account 2");
    Keys("OK");
    ASSERT_EQ(Page(), "CDlgAccount");
    EXPECT_EQ(Screen().title, "Account 2");
    // Merely loading the account must not count as a change.
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());

    Select("User Name");
    Type(" 2002 ");
    Keys("Down 2 2"); // The b is still pending when OK saves.
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    Keys("OK");
    EXPECT_EQ(Page(), "");
    // The blanks typed around 2002 are gone, so a name the user changed is trimmed before it is
    // stored.
    EXPECT_EQ(Stored("UserName"), "2002");
    // The b at the end comes from the two presses of 2; it shows that the pending character was
    // taken in before the save.
    EXPECT_EQ(Stored("Password"), "exampleb");

    Restart();
    Open("OpenSubPage(account_2)");
    EXPECT_EQ(Rows().value(4), "5.User Name=2002");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
}

TEST_F(AccountPage, TouchSwitchesAndSaves)
{
    Open("OpenSubPage(account_2)");
    TapRow(0, VALUE_X);
    EXPECT_EQ(Popup(), "1.Activation");
    // Both taps are fixed screen positions within the popup's steps, so a new layout or order of
    // its entries needs new numbers here.
    Tap(250, 206);
    Tap(512, 312);
    EXPECT_EQ(Rows().value(0), "1.Activation=Disabled");
    TapSoftkey(4);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored("Active"), "0");
    // Saving a change of one row leaves the others as they were.
    EXPECT_EQ(Stored("UserName"), "1002");
}

TEST_F(AccountPage, LongNamesShowTheirStartWhereTheFocusIsNot)
{
    test::Set("Account2.Label", LONG_LABEL);
    test::Set("Account2.DisplayName", LONG_NAME);
    Open("OpenSubPage(account_2)");
    for (const char* label : {"Label", "Display Name"}) {
        QLineEdit* edit = RowEdit(label);
        ASSERT_TRUE(edit) << label;
        // Makes sure that the next check is about an edit without the focus, which is the case
        // meant here.
        EXPECT_FALSE(edit->hasFocus()) << label;
        EXPECT_TRUE(test::ShowsItsStart(edit)) << label;
    }
}

// A name typed to its end and left shows its start; back in the edit, what is typed goes on at the end, also a
// character still pending when the edit is left.
TEST_F(AccountPage, AnEditLeftAfterTypingShowsItsStartAndTakesMoreAtItsEnd)
{
    Open("OpenSubPage(account_2)");
    Select("Label");
    Type(LONG_LABEL);
    Keys("Down");
    QLineEdit* edit = RowEdit("Label");
    ASSERT_TRUE(edit);
    EXPECT_TRUE(test::ShowsItsStart(edit));

    Keys("Up");
    EXPECT_TRUE(edit->hasFocus());
    Keys("2 Down");
    // Without its last character the text must equal the old one, so the new character went to the
    // end and not to the start that the edit was showing. Which letter it is does not matter here.
    EXPECT_EQ(edit->text().chopped(1), LONG_LABEL);
    EXPECT_EQ(edit->text().size(), QString(LONG_LABEL).size() + 1);
    EXPECT_TRUE(test::ShowsItsStart(edit));
}

// One account and what saving it leads to: the fields stored before the page opens, the expected
// message, and the row selected once the message is closed. The row is checked only when a message
// is expected.
struct InputCase
{
    std::vector<std::pair<std::string, std::string>> settings;
    QString message; // empty when the account is saved
    QString focus;
};

TEST_F(AccountPage, ChecksWhatAnActiveAccountNeeds)
{
    // An inactive account may lack name and server, and an active one needs only one of the two
    // SIP servers. Blanks alone count as nothing. The outbound proxy matters only while it is
    // enabled, so "bad proxy!" passes with OutboundEnabled at 0.
    const std::vector<InputCase> cases = {
        {{{"Active", "0"}, {"UserName", ""}, {"SipServer1", ""}}, "", ""},
        {{{"UserName", "   "}}, "User name is invalid!", "5.User Name"},
        {{{"SipServer1", ""}, {"SipServer2", "backup.example.com"}}, "", ""},
        {{{"SipServer1", "  "}}, "SIP server1 is invalid!", "7.SIP Server1"},
        {{{"OutboundEnabled", "1"}, {"OutboundProxy", " "}}, "Outbound proxy is invalid!", "10.Outbound Proxy"},
        {{{"OutboundEnabled", "0"}, {"OutboundProxy", "bad proxy!"}}, "", ""},
        {{{"StunEnabled", "1"}}, "STUN server is invalid!", "12.STUN Server"},
    };
    for (const InputCase& input : cases) {
        // Starts each case from fresh services, so that the settings of one case do not reach the
        // next.
        test::ResetServices();
        for (const auto& [field, value] : input.settings)
            test::Set("Account2." + field, value);
        Open("OpenSubPage(account_2)");
        Select("Password");
        Keys("OK"); // Return saves from any row.
        EXPECT_EQ(Popup(), input.message) << input.message.toStdString();
        if (input.message.isEmpty()) {
            EXPECT_EQ(Page(), "");
        } else {
            // This OK closes the message; the selection has then moved from Password to the row
            // that was refused.
            Keys("OK");
            EXPECT_EQ(SelectedLabel(), input.focus);
            Keys("Home");
        }
    }
}

TEST_F(AccountPage, AnUpdateReloadsOnlyWhatTheUserHasNotTouched)
{
    Open("OpenSubPage(account_2)");
    test::Set("Account2.Label", "Sales East");
    // The label changed in the store while the page was open, and the user has not touched it, so
    // the update shows the new value.
    sim::TopPage()->UpdateWnd();
    EXPECT_EQ(Rows().value(1), "2.Label=Sales East");

    Select("Display Name");
    Type("Orders");
    // Two steps lead from row 3 to row 5, User Name, which is then emptied so that the save is
    // refused and the page stays open with two edited rows.
    Keys("Down Down");
    Type("");
    Keys("F4");
    EXPECT_EQ(Popup(), "User name is invalid!");
    test::Set("Account2.DisplayName", "Changed elsewhere");
    Keys("OK");
    // The typed name wins over the one written to the store meanwhile, and the emptied user name
    // is not filled again either.
    EXPECT_EQ(Rows().value(2), "3.Display Name=Orders");
    EXPECT_EQ(Rows().value(4), "5.User Name=");
    Keys("Home");

    {
        const test::FailingReads failing("Account2.");
        Open("OpenSubPage(account_2)");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
    }
    // The failing reads ended with the block, so this update fills the page that had opened
    // without its values.
    sim::TopPage()->UpdateWnd();
    EXPECT_EQ(Rows().value(1), "2.Label=Sales East");
    Keys("Home");
    {
        const test::FailingReads failing("Account2.");
        Open("OpenSubPage(account_2)");
        Keys("OK");
        Select("Label");
        EXPECT_FALSE(RowEdit("Label")->isEnabled()); // nothing can be typed that a reload would replace
    }
    sim::TopPage()->UpdateWnd();
    EXPECT_EQ(Rows().value(1), "2.Label=Sales East");
    Select("Label");
    // After the successful reload the edit takes text again, and a further update must leave that
    // text alone.
    Type("Orders");
    sim::TopPage()->UpdateWnd();
    EXPECT_EQ(Rows().value(1), "2.Label=Orders");
}

TEST_F(AccountPage, SaveKeepsWhatThePageDoesNotShowOrDidNotChange)
{
    // These are values that a save could spoil unnoticed: a field without a row, a password of 40
    // characters and a label with blanks at both ends. Only the display name is edited, so the
    // others must come back unchanged.
    const std::string password(40, 'p');
    test::Set("Account2.Reserved", 1);
    test::Set("Account2.Password", password);
    test::Set("Account2.Label", "  Sales  ");
    Open("OpenSubPage(account_2)");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Select("Display Name");
    Type("Orders");
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored("Reserved"), "1");
    EXPECT_EQ(Stored("Password"), password);
    EXPECT_EQ(Stored("Label"), "  Sales  ");
    EXPECT_EQ(Stored("DisplayName"), "Orders");
}

TEST_F(AccountPage, AFailedReadOrWriteLosesNothing)
{
    {
        const test::FailingReads failing("Account2.");
        Open("OpenSubPage(account_2)");
        EXPECT_EQ(Popup(), "Load Failed!");
        // OK closes the message and F4 tries again; as the reads still fail, the same message
        // returns.
        Keys("OK F4");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
    }
    {
        const test::WriteCounter writes;
        Keys("F4"); // reads instead of saving
        EXPECT_EQ(Rows().value(1), "2.Label=Sales");
        // No write may happen, because the page had no loaded values to save; the row above shows
        // that F4 fetched them instead.
        EXPECT_EQ(writes.Count(), 0);
    }
    Keys("Home");

    Open("OpenSubPage(account_2)");
    // Lives to the end of the test, so the save below cannot succeed. The typed label has to
    // survive on the open page.
    const test::FailingWrites failing("Account2.");
    Select("Label");
    Type("Orders");
    Keys("F4");
    EXPECT_EQ(Popup(), SAVE_FAILED);
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgAccount");
    EXPECT_EQ(Rows().value(1), "2.Label=Orders");
}

TEST_F(AccountPage, StatusLinksOpenTheirAccount)
{
    Open("status_account_links");
    // Two steps down from the first row select the third account.
    Keys("Down Down OK");
    ASSERT_EQ(Page(), "CDlgAccount");
    EXPECT_EQ(Screen().title, "Account 3");
    EXPECT_EQ(Rows().value(1), "2.Label=Support");
    Keys("Cancel");
    // Cancel leads back to the page that held the link.
    EXPECT_EQ(Page(), "CDlgStatusAccounts");
}

} // namespace
