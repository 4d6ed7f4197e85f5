/*
 * Takes the remote office page through loading, editing, saving and the ways each of these can
 * fail. Held answers, stored passwords and simulated failures act on requests sent after they are
 * set, so their place before Open() or before F4 decides which request they hit. An empty Page()
 * means that the page has closed, and Server() shows what the server really holds.
 */
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "simulator/shell/WindowStack.h"
#include "tests/hostedpbx/XsiFixture.h"

namespace {

using RemoteOffice = XsiFixture;

constexpr char PAGE[] = "CDlgRemoteOfficeNew";

TEST_F(RemoteOffice, ShowsTheServersStateAndAChangeSurvivesARestart)
{
    HoldAnswers();
    Open(PAGE);
    EXPECT_EQ(Popup(), LOADING);
    Answer();
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Screen().title, "Remote Office");
    EXPECT_EQ(Rows(), QStringList({"1.Status=Off", "2.Phone Number=+15550100"}));

    Keys("Right Down");
    Type("5550199");
    Keys("F4");
    EXPECT_EQ(Popup(), SAVING);
    // The server keeps its old value until the answer is released, so a save that is still waiting
    // has changed nothing yet.
    EXPECT_EQ(Server(0, "RemoteOffice.Active"), "0");
    Answer();
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Server(0, "RemoteOffice.Active"), "1");

    // After the restart the page has to get its values from the server again. The answers are
    // still held, hence the second Answer().
    Restart();
    Open(PAGE);
    Answer();
    EXPECT_EQ(Rows(), QStringList({"1.Status=On", "2.Phone Number=5550199"}));
}

TEST_F(RemoteOffice, ANumberIsCheckedWhileTheServiceIsOnOrOneIsGiven)
{
    // An empty number passes while the service is off and is refused while it is on, but "12a" is
    // refused even when off. A plus sign needs something after it, and the star and hash
    // characters are accepted.
    const struct
    {
        bool on;
        const char* number;
        bool refused;
    } cases[] = {
        {false, "", false}, {true, "", true}, {false, "12a", true}, {true, "+4930*1#", false}, {true, "+", true},
    };
    for (const auto& c : cases) {
        Open(PAGE);
        // The switch starts from what the earlier cases left on the server, so Right is pressed
        // only when it differs. The fourth case saves On, for example, so the fifth finds it On
        // and goes straight to the number.
        if ((Rows().value(0) == "1.Status=On") != c.on)
            Keys("Right");
        Keys("Down");
        Type(c.number);
        Keys("F4");
        EXPECT_EQ(Popup() == "Invalid Number", c.refused) << c.number;
        EXPECT_EQ(Page() == PAGE, c.refused) << c.number;
        if (c.refused) {
            Keys("OK");
            EXPECT_EQ(SelectedLabel(), "2.Phone Number");
            // A refused number leaves the page open, so it is closed here to let the next case
            // load it afresh.
            Keys("Cancel");
        }
    }
}

TEST_F(RemoteOffice, AnAccountWithoutXsiIsNeverAsked)
{
    test::Set("Account1.BroadsoftXSIUserID", "");
    Open(PAGE);
    EXPECT_EQ(Popup(), "Load Failed!");
    EXPECT_FALSE(IsPending());
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_EQ(Page(), "");
}

TEST_F(RemoteOffice, WithoutAPasswordItAsksAndThenStartsAgain)
{
    SetPhonePassword(0, "");
    Open(PAGE);
    // A fatal assertion inside the helper would merely return from the helper. This wrapper ends
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(EnterPassword("xsi-example"));
    EXPECT_EQ(PhonePassword(0), "xsi-example");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Rows(), QStringList({"1.Status=Off", "2.Phone Number=+15550100"}));

    SetPhonePassword(0, "");
    Open(PAGE);
    EXPECT_TRUE(Dismiss(WRONG_PASSWORD));
    Keys("Cancel");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Page(), "");
    EXPECT_FALSE(IsPending());
}

TEST_F(RemoteOffice, ARefusedPasswordIsAskedForAgainAndTheRightOneShowsTheServersData)
{
    // Begins before the first password is stored, so the check below covers the stale, the wrong
    // and the right one.
    const test::LogCapture log;
    SetPhonePassword(0, "stale");
    Open(PAGE);
    ASSERT_NO_FATAL_FAILURE(EnterPassword("guess"));
    // A wrong one is refused in its turn.
    ASSERT_NO_FATAL_FAILURE(EnterPassword("xsi-example"));
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Rows(), QStringList({"1.Status=Off", "2.Phone Number=+15550100"}));
    EXPECT_FALSE(log.Contains("guess") || log.Contains("xsi-example") || log.Contains("stale"));

    // A 401 during a save: after the password the page shows the server's data, not the unsaved edit.
    SetPhonePassword(0, "stale");
    Keys("Right F4");
    ASSERT_NO_FATAL_FAILURE(EnterPassword("xsi-example"));
    EXPECT_EQ(Page(), PAGE);
    EXPECT_EQ(Rows().value(0), "1.Status=Off");
}

TEST_F(RemoteOffice, ACancelledWaitDropsTheRequestAndKeepsThePage)
{
    HoldAnswers();
    Open(PAGE);
    Keys("Cancel");
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(IsPending());
    EXPECT_EQ(Page(), PAGE);
    // These are the values of a page that has read nothing: the server's number is missing.
    EXPECT_EQ(Rows(), QStringList({"1.Status=Off", "2.Phone Number="}));
}

TEST_F(RemoteOffice, FailuresSayWhatFailedAndOnlyAFailedSaveLeaves)
{
    test::Set(sim::REPLY_FAILURE, 500);
    Open(PAGE);
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_EQ(Page(), PAGE);
    Keys("Cancel");

    test::Set(sim::REPLY_FAILURE, 0);
    Open(PAGE);
    // The load has already succeeded, so this failure strikes the save.
    test::Set(sim::REPLY_FAILURE, 500);
    Keys("Right F4");
    EXPECT_TRUE(Dismiss("Save Failed!"));
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Server(0, "RemoteOffice.Active"), "0");

    // A request that cannot even be sent fails by message too, so the wait box does not stay.
    test::Set(sim::REPLY_FAILURE, 0);
    // The object needs a name to live until the end of the test; a temporary would be gone before
    // the page opens.
    const test::FailingRequests failing("Xsi.RemoteOffice");
    Open(PAGE);
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_EQ(Page(), PAGE);
}

TEST_F(RemoteOffice, ALateAnswerEndsOnlyItsOwnBox)
{
    HoldAnswers();
    Open(PAGE);
    Answer();
    Keys("Right F4");
    // Something else asks a question over the saving box.
    bool confirmed = false;
    test::Do(
        [&] { confirmed = MsgBox_PopupMessageBox("Reboot the phone?", POPUPBOX_CONFIRM, NO_TIMEOUT) == POPUPBOX_OK; });
    Answer();
    // The question opened over the page belongs to it, and goes when the saved page closes; nothing confirmed it.
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(MsgBox_GetPopupBoxCount(), 0);
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(Server(0, "RemoteOffice.Active"), "1");
}

TEST_F(RemoteOffice, LeavingForIdleWhileAnAnswerIsDueIsClean)
{
    HoldAnswers();
    Open(PAGE);
    // As the inactivity timer does.
    test::Do([] { UIManager_ReturnToIdle(true); });
    EXPECT_EQ(Popup(), "");
    // The answer is released after its page has gone. The wait gives it time to arrive, so a box
    // it raised by mistake would be seen.
    Answer();
    test::Wait();
    EXPECT_EQ(Page(), "");
    EXPECT_FALSE(IsPending());
}

} // namespace
