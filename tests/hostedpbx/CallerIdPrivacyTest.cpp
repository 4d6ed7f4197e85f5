/*
 * Exercises two pages that show one switch per account, one for hiding the number and one for
 * rejecting anonymous calls. Opening a page queries the accounts and F4 sends the switches that
 * differ. Where a test looks at the wait box, it holds the answers before the step that sends the
 * requests and releases them with Answer(). Server() and the phone passwords take an account index
 * from 0, while the rows and the account settings count from 1.
 */
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/hostedpbx/XsiFixture.h"

namespace {

constexpr char HIDE_NUMBER[] = "CDlgHNLineSelect";
constexpr char REJECTION[] = "CDlgARLineSelect";

class CallerIdPrivacy : public XsiFixture
{
protected:
    static QString PasswordBoxOf(int accountNumber)
    {
        return QString("User ID: 100%1@example.com\nPassword").arg(accountNumber);
    }
};

TEST_F(CallerIdPrivacy, OneWaitBoxForAllQueriesAndEachAnswerSetsItsOwnSwitch)
{
    HoldAnswers();
    Open(HIDE_NUMBER);
    EXPECT_EQ(Screen().title, "Hide Number");
    EXPECT_EQ(Popup(), LOADING);
    EXPECT_EQ(MsgBox_GetPopupBoxCount(), 1);
    Answer();
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Rows(), QStringList({"1.1001=Off", "2.1002=On", "3.1003=Off"}));

    // Two changes, two requests behind one box; with three accounts the page stays.
    Keys("Right Down Down Right F4");
    EXPECT_EQ(Popup(), SAVING);
    EXPECT_EQ(MsgBox_GetPopupBoxCount(), 1);
    Answer();
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Page(), HIDE_NUMBER);
    // The cursor starts on the first row: Right turns account 1 on, two steps down reach account
    // 3, and Right turns that on. Account 2 was on already, so the server now holds 1 for all
    // three.
    EXPECT_EQ(Server(0, "CallerId.AnonymousCall.Active"), "1");
    EXPECT_EQ(Server(1, "CallerId.AnonymousCall.Active"), "1");
    EXPECT_EQ(Server(2, "CallerId.AnonymousCall.Active"), "1");

    // Nothing differs now: the note shows, and nothing is sent.
    Keys("F4");
    EXPECT_EQ(Popup(), SAVING);
    EXPECT_FALSE(IsPending());
}

TEST_F(CallerIdPrivacy, WithOneAccountAConfirmedChangeClosesThePage)
{
    test::Set("Account2.Active", 0);
    test::Set("Account3.Active", 0);
    Open(REJECTION);
    EXPECT_EQ(Rows(), QStringList({"1.1001=On"}));
    Keys("Left F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Server(0, "CallerId.Rejection.Active"), "0");
}

TEST_F(CallerIdPrivacy, TheTwoPagesHearOnlyTheirOwnAnswersAndNameAccountsTheirWay)
{
    test::Set("Account2.RegisterName", "");
    Open(HIDE_NUMBER);
    // With no register name this page leaves the name blank, whereas the rejection page below
    // falls back to "Sales".
    EXPECT_EQ(Rows().value(1), "2.=On");
    Open(REJECTION);
    EXPECT_EQ(Screen().title, "Anonymous Rejection");
    EXPECT_EQ(Rows(), QStringList({"1.1001=On", "2.Sales=Off", "3.1003=Off"}));
    // The message of the other page comes first and must leave the row alone. The same parameters
    // under this page's own message then turn it on.
    test::Do([] { sim::PostMessage(AC_STATE_RESULT, 1, 1); });
    test::Wait();
    EXPECT_EQ(Rows().value(1), "2.Sales=Off");
    test::Do([] { sim::PostMessage(ACR_STATE_RESULT, 1, 1); });
    test::Wait();
    EXPECT_EQ(Rows().value(1), "2.Sales=On");
    EXPECT_FALSE(sim::TopPage()->OnAction("save"));
}

TEST_F(CallerIdPrivacy, AFailureShowsWhatTheServerHoldsSoTheNextSaveSendsNoGuess)
{
    Open(HIDE_NUMBER);
    // Set after the page has loaded, so that the save is the first request to fail. It stays in
    // force, which is why the load further down fails as well.
    test::Set(sim::REPLY_FAILURE, 500);
    Keys("Right F4");
    EXPECT_TRUE(Dismiss("Save Failed!"));
    EXPECT_EQ(Rows().value(0), "1.1001=Off");
    EXPECT_EQ(Page(), HIDE_NUMBER);

    Keys("Cancel");
    Open(HIDE_NUMBER);
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_EQ(Page(), HIDE_NUMBER);
}

// After a load that the user cancelled, the switches of the accounts that were asked show no state as if it had been
// read: they take no input, a Save sends nothing and asks again, and the answer gives them back.
TEST_F(CallerIdPrivacy, ASwitchWhoseStateWasNotReadTakesNoInput)
{
    for (const char* page : {HIDE_NUMBER, REJECTION}) {
        HoldAnswers();
        Open(page);
        Keys("Cancel");
        ASSERT_EQ(Page(), page);
        const std::vector<sim::ScreenRow> rows = Screen().rows;
        ASSERT_EQ(rows.size(), 3u) << page;
        for (const sim::ScreenRow& row : rows)
            EXPECT_FALSE(row.enabled) << page << ' ' << row.label.toStdString();
        // Right has no effect on a disabled switch, and F4 brings up the failure note instead of a
        // save. Closing that note starts a new query, whose wait box is checked next.
        Keys("Right F4");
        EXPECT_EQ(Popup(), "Load Failed!") << page;
        Keys("Cancel");
        EXPECT_EQ(Popup(), LOADING) << page;
        Answer();
        EXPECT_TRUE(Screen().rows.front().enabled) << page;
        Keys("Cancel");
    }
    // Both values are still those the server began with, so the key presses on the disabled
    // switches changed nothing.
    EXPECT_EQ(Server(0, "CallerId.AnonymousCall.Active"), "0");
    EXPECT_EQ(Server(0, "CallerId.Rejection.Active"), "1");

    // Lifts the hold from the loop, so the answers come without a call to Answer().
    test::Set(sim::REPLY_DELAY, 0);
    Open(HIDE_NUMBER);
    Keys("Right F4");
    EXPECT_EQ(Server(0, "CallerId.AnonymousCall.Active"), "1");
}

TEST_F(CallerIdPrivacy, EachPasswordIsStoredForTheAccountWhoseBoxItWasTypedIn)
{
    SetPhonePassword(0, "stale");
    SetPhonePassword(1, "stale");
    // The two accounts now need different passwords, so storing one under the wrong account could
    // not go unnoticed.
    test::Set(sim::XsiServerPasswordKey(1), "for-two");
    HoldAnswers();
    Open(HIDE_NUMBER);
    Answer(); // Both are refused, and the second box comes over the first.
    ASSERT_TRUE(Dismiss(WRONG_PASSWORD));
    ASSERT_EQ(Popup(), PasswordBoxOf(2));
    Type("for-two");
    Keys("OK");
    EXPECT_EQ(Popup(), LOADING);
    // Account 1 still has its stale password, so this round is refused again and its own box
    // follows.
    Answer();
    ASSERT_TRUE(Dismiss(WRONG_PASSWORD));
    ASSERT_EQ(Popup(), PasswordBoxOf(1));
    Type("xsi-example");
    Keys("OK");
    Answer();
    EXPECT_EQ(PhonePassword(0), "xsi-example");
    EXPECT_EQ(PhonePassword(1), "for-two");
    EXPECT_EQ(Rows(), QStringList({"1.1001=Off", "2.1002=On", "3.1003=Off"}));
    EXPECT_EQ(Popup(), "");
}

TEST_F(CallerIdPrivacy, AMissingPasswordStopsTheQueriesAndCancellingItLeaves)
{
    SetPhonePassword(0, "");
    // Capturing begins before the page opens, so the empty list at the end covers the whole
    // attempt to load.
    const test::MessageCapture messages;
    Open(HIDE_NUMBER);
    EXPECT_TRUE(Dismiss(WRONG_PASSWORD));
    EXPECT_EQ(Popup(), PasswordBoxOf(1));
    EXPECT_FALSE(IsPending());
    Keys("Cancel");
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(messages.Ids().empty());
}

TEST_F(CallerIdPrivacy, WithoutAnyXsiAccountThePageSaysSoAndLeaves)
{
    for (const char* key :
         {"Account1.BroadsoftXSIUserID", "Account2.BroadsoftXSIUserID", "Account3.BroadsoftXSIUserID"})
        test::Set(key, "");
    Open(REJECTION);
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_EQ(Page(), "");
}

TEST_F(CallerIdPrivacy, ALateAnswerLeavesSomebodyElsesQuestionAlone)
{
    HoldAnswers();
    Open(HIDE_NUMBER);
    Keys("Cancel"); // the wait, not the page
    EXPECT_FALSE(IsPending());
    EXPECT_EQ(Page(), HIDE_NUMBER);
    bool confirmed = false;
    test::Do([&] {
        confirmed = MsgBox_PopupMessageBox("Delete all locations?", POPUPBOX_CONFIRM, NO_TIMEOUT) == POPUPBOX_OK;
    });
    // The answer is taken in, as the first row shows, but it must neither close nor confirm the
    // question lying on top.
    test::Do([] { sim::PostMessage(AC_STATE_RESULT, 1, 0); });
    test::Wait();
    EXPECT_EQ(Popup(), "Delete all locations?");
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(Rows().value(0), "1.1001=On");
    // Closes the question while the flag that its result is written to still exists.
    Keys("Cancel");
}

} // namespace
