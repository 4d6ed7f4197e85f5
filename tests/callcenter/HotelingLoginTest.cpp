/*
 * Signs agents and guests in through the login window and follows the reply to its end. The type
 * and state of the call centre decide the title, the rows and whether a reply closes the window.
 * Sending a login opens a waiting box, and the reply comes later as a message, so the box, the
 * window or both may be gone by then. Tests that need this gap set a long reply delay and release
 * the reply with FinishRequests.
 */
#include "platform/CallCenter.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "settings/pages/common/Notes.h"
#include "simulator/services/CallCenter.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

constexpr char LOGIN_WINDOW[] = "CDlgHotelingLogin";

class HotelingLogin : public test::PhoneTest
{
protected:
    // The first argument picks between the agent's login and the guest's. The state matters as
    // much as the type: a window opened by an agent who is signed in already stays open after a
    // login.
    static void SetCentre(bool acd, int type, ACD_STATUS status = AS_IDLE)
    {
        test::Set("CallCenter.ACD", acd ? 1 : 0);
        test::Set("CallCenter.Type", type);
        test::Set("CallCenter.State", status);
    }

    static const ACDLogin& Sent()
    {
        // Stands in when no login has been sent, so that the checks compare against empty fields
        // instead of reading an optional without a value. It is static because a reference to it
        // is returned.
        static const ACDLogin none;
        return sim::LastCallCenterLogin() ? *sim::LastCallCenterLogin() : none;
    }
};

} // namespace

TEST_F(HotelingLogin, AnAgentSignsInAndTheWindowCloses)
{
    SetCentre(true, ACD_TYPE_EXTENDED);
    test::Set(sim::REPLY_DELAY, 10000);
    const test::LogCapture log;
    Open(LOGIN_WINDOW);
    EXPECT_EQ(Screen().title, "ACD Login");
    EXPECT_EQ(Rows(), QStringList({"1.User ID=agent1001", "2.Password=", "3.Auto-login=Off", "4.User Host=Off"}));
    Keys("Down");
    Type("pa55");
    // From the password, Down reaches Auto-login and Right turns it on. User Host stays off, which
    // is why the two flags are expected to differ.
    Keys("Down Right F2");
    EXPECT_EQ(Popup(), "ACD Login...");
    EXPECT_EQ(Sent().userId, "agent1001");
    EXPECT_EQ(Sent().password, "pa55");
    EXPECT_TRUE(Sent().autoLogin);
    EXPECT_FALSE(Sent().useHost);

    test::Do(sim::FinishRequests);
    test::Wait();
    EXPECT_EQ(Popup(), "");
    EXPECT_NE(Screen().window, LOGIN_WINDOW);
    EXPECT_EQ(ACD_GetAcdStatus(), AS_AVAILABLE);
    // The password goes to the call centre alone: neither the log nor the settings file may
    // contain it.
    EXPECT_FALSE(log.Contains("pa55"));
    EXPECT_EQ(test::SettingsFileText().find("pa55"), std::string::npos);
}

TEST_F(HotelingLogin, OnlyTheUntouchedPlaceholderSendsNoPassword)
{
    SetCentre(true, ACD_TYPE_EXTENDED, AS_AVAILABLE);
    test::Set("CallCenter.AutoLogin", 1);
    Open(LOGIN_WINDOW);
    // The six asterisks are a placeholder for a password that is not shown. Sent untouched, they
    // must become an empty password and not six asterisks.
    EXPECT_EQ(Rows().value(1), "2.Password=******");
    Keys("OK");
    EXPECT_EQ(Sent().password, "");
    EXPECT_EQ(Screen().window, LOGIN_WINDOW) << "an agent who was signed in already stays";

    Keys("Down");
    // Five asterisks here and one from the keypad give the same text as the placeholder, this time
    // typed by the user. It must be sent as it stands, so the window cannot decide by comparing
    // texts alone.
    Type("*****");
    Keys("* *"); // the sixth, typed
    // Gives the character still pending from the keypad time to be committed before OK is pressed.
    test::Wait(1200);
    Keys("OK");
    EXPECT_EQ(Sent().password, "******");
}

TEST_F(HotelingLogin, AnEmptyUserIdPassesOnlyWithTheHostsUser)
{
    struct Case
    {
        int type;
        bool hostRow;
        bool sent;
    };
    // Only the visible switch for the host's user excuses an empty user ID; the host user type,
    // which has no such row, is refused too. The case that sends comes last, so no earlier login
    // in this loop can be mistaken for one sent by the first two.
    for (const Case c : {Case{ACD_TYPE_EXTENDED, false, false}, Case{ACD_TYPE_HOST_USER, false, false},
                         Case{ACD_TYPE_EXTENDED, true, true}}) {
        SCOPED_TRACE(c.type);
        SetCentre(true, c.type, AS_AVAILABLE);
        test::Set("CallCenter.UserID", "");
        Open(LOGIN_WINDOW);
        if (c.hostRow)
            Keys("Down Down Down Right");
        Keys("OK");
        EXPECT_EQ(sim::LastCallCenterLogin().has_value(), c.sent);
        if (!c.sent) {
            EXPECT_EQ(Popup(), "UserID Can't be Empty!");
            Keys("OK");
            EXPECT_EQ(SelectedLabel(), "1.User ID");
        }
        Keys("Home");
    }
}

TEST_F(HotelingLogin, TheHostedTypeAlwaysUsesTheHostsUser)
{
    // This type gets neither of the two switches, yet the login must carry useHost as true and
    // autoLogin as false.
    SetCentre(true, ACD_TYPE_HOST_USER);
    Open(LOGIN_WINDOW);
    EXPECT_EQ(Rows(), QStringList({"1.User ID=agent1001", "2.Password="}));
    Keys("OK");
    EXPECT_TRUE(Sent().useHost);
    EXPECT_FALSE(Sent().autoLogin);
    EXPECT_NE(Screen().window, LOGIN_WINDOW);
}

TEST_F(HotelingLogin, AGuestLogsInOrIsToldThatItFailed)
{
    SetCentre(false, ACD_TYPE_EXTENDED);
    Open(LOGIN_WINDOW);
    EXPECT_EQ(Screen().title, "Guest Login");
    EXPECT_EQ(Rows().size(), 3);
    {
        // The request is accepted and then answered with a failure. In the next block the request
        // itself is refused, which gives a different message. Both keep the window open for
        // another try.
        const test::ScopedSetting failure(sim::REPLY_FAILURE, "500");
        Keys("OK");
        EXPECT_EQ(Popup(), "Login Failed.");
        Keys("OK");
        EXPECT_EQ(Screen().window, LOGIN_WINDOW);
    }
    {
        const test::FailingRequests refused("CallCenter.Login");
        Keys("OK");
        EXPECT_EQ(Popup(), "Hoteling Login Failed.");
        Keys("OK");
    }
    // Both guards have ended with their blocks, so the same window can now log in, which shows
    // that the failures left nothing behind.
    Keys("OK");
    EXPECT_EQ(Popup(), "");
    EXPECT_NE(Screen().window, LOGIN_WINDOW);
}

// A message that arrives while somebody else's box is on top must not answer it.
TEST_F(HotelingLogin, AMessageEndsOnlyTheWindowsOwnWait)
{
    SetCentre(true, ACD_TYPE_EXTENDED);
    Open(LOGIN_WINDOW);
    // Captured by reference, so it has to outlive the box, which stays open until Cancel is
    // pressed below. It would turn true if one of the messages answered the box.
    bool confirmed = false;
    test::Do([&] { confirmed = Confirm("Delete all locations?"); });
    for (const unsigned id :
         {ACD_MESSAGE_STATUS_CHANGE, HOTELING_MESSAGE_STATUS_CHANGE, CALLCENTER_MESSAGE_LOGIN_RESULT})
        sim::PostMessage(id, 0, 0);
    test::Wait(50);
    EXPECT_EQ(Popup(), "Delete all locations?");
    Keys("Cancel");
    EXPECT_FALSE(confirmed);

    // With the foreign box gone the window takes the message itself and reports the failure.
    sim::PostMessage(ACD_MESSAGE_LOGIN_TIMEOUT);
    test::Wait(50);
    EXPECT_EQ(Popup(), "Login Failed.");
}

TEST_F(HotelingLogin, CancellingTheWaitLeavesAnAgentWhoIsStillSignedOutOnTheWindow)
{
    SetCentre(true, ACD_TYPE_EXTENDED);
    test::Set(sim::REPLY_DELAY, 10000);
    Open(LOGIN_WINDOW);
    Keys("OK");
    EXPECT_EQ(Popup(), "ACD Login...");
    // Cancel ends the wait and not the request: the reply released below still makes the agent
    // available, though the window has been left by then.
    Keys("Cancel");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Screen().window, LOGIN_WINDOW);

    Keys("Home"); // The answer that comes later finds no window.
    test::Do(sim::FinishRequests);
    test::Wait();
    EXPECT_EQ(ACD_GetAcdStatus(), AS_AVAILABLE);
}

// The window shows what the call centre holds: once the sign-in has landed, the agent has nothing left to sign in,
// also when the wait was cancelled first, and when the window was opened again meanwhile.
TEST_F(HotelingLogin, ASignInThatLandsAfterItsWaitWasCancelledClosesTheWindow)
{
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "stayed");
        // Each pass has to start signed out, because the one before leaves the agent available.
        SetCentre(true, ACD_TYPE_EXTENDED);
        test::Set(sim::REPLY_DELAY, 10000);
        Open(LOGIN_WINDOW);
        Keys("OK");
        ASSERT_EQ(Popup(), "ACD Login...");
        Keys("Cancel");
        EXPECT_EQ(Screen().window, LOGIN_WINDOW);
        // The first Cancel closed only the waiting box. A second one closes the window, so the
        // reply meets a new window that has sent no login of its own.
        if (reopened) {
            Keys("Cancel");
            EXPECT_NE(Screen().window, LOGIN_WINDOW);
            Open(LOGIN_WINDOW);
        }
        test::Do(sim::FinishRequests);
        test::Wait();
        EXPECT_EQ(ACD_GetAcdStatus(), AS_AVAILABLE);
        EXPECT_NE(Screen().window, LOGIN_WINDOW);
        EXPECT_EQ(Popup(), "");
        Keys("Home");
    }
}

// The login waits in a box when the inactivity timer takes the phone back to idle; the answer then finds no window.
TEST_F(HotelingLogin, GoingBackToIdleWhileTheLoginIsPendingIsClean)
{
    SetCentre(true, ACD_TYPE_EXTENDED);
    test::Set(sim::REPLY_DELAY, 10000);
    Open(LOGIN_WINDOW);
    Keys("OK");
    ASSERT_EQ(Popup(), "ACD Login...");
    // The timer's handler is called by name, so nothing waits for real inactivity. The name is
    // looked up at run time: renaming the method would still compile and fail only here.
    test::Do([] { QMetaObject::invokeMethod(GetMainWndInstance(), "CheckStateTimer"); });
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Screen().window, "CDlgIdleScreen");
    test::Do(sim::FinishRequests);
    test::Wait(20);
    EXPECT_EQ(Screen().window, "CDlgIdleScreen");
    EXPECT_EQ(ACD_GetAcdStatus(), AS_AVAILABLE);
}
