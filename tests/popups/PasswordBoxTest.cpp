/*
 * Drives the password popups with key presses and taps, then checks the box text, the code that
 * the call returns and the stored password. Start launches a popup call and Result collects its
 * return value once the box has been answered. The retry tests go through Retry and then
 * ReachRetryPrompt, which has to clear a note before the password can be typed.
 */
#include "platform/Config.h"
#include "platform/Telephony.h"
#include "tests/popups/BoxTest.h"

#include <QLineEdit>

namespace {

class PasswordBoxTest : public BoxTest
{
protected:
    static QLineEdit* Field() { return MsgBox_GetTopPopupBox()->findChild<QLineEdit*>(); }

    static std::string StoredXSIPassword()
    {
        return configParser_GetConfigString(configParser_GetAccountConfigName("AccountBroadsoftXSIPassword", 0));
    }

    static void Retry(int kind)
    {
        test::Do([kind] { MsgBox_RetryDirectoryPwd(kind); });
    }

    // Dismisses the note that comes first.
    static void ReachRetryPrompt(const QString& note = "Web access password is wrong !")
    {
        // ASSERT_TRUE leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test as well.
        ASSERT_TRUE(test::WaitUntil([&] { return Popup() == note; }));
        Keys("Cancel");
        ASSERT_TRUE(test::WaitUntil([] { return Popup() == "User ID: 1001@example.com\nPassword"; }));
        EXPECT_EQ(MsgBox_GetPopupBoxCount(), 1);
    }
};

TEST_F(PasswordBoxTest, ThePasswordBoxAcceptsOnlyTheNamedUsersPassword)
{
    const Call call = Start([] { return MsgBox_PopupPasswordBox("admin"); });
    EXPECT_EQ(Popup(), "admin Password");
    EXPECT_EQ(Screen().softkeys.join(','), "Cancel,abc,Delete,OK");
    EXPECT_EQ(Field()->echoMode(), QLineEdit::Password);
    for (const char* wrong : {"", "user"}) {
        Type(wrong);
        Keys("OK");
        ASSERT_EQ(Popup(), "admin Password\nPassword is wrong!");
    }
    // The last letter is still pending when OK is pressed.
    Keys("2 3 6 4 4 4");
    EXPECT_EQ(Popup(), "admin Password");
    // Repeated presses pick the letter on a key: 2, 3, 6, 444 and 66 spell a, d, m, i, n.
    Keys("6 6 OK");
    EXPECT_EQ(Result(call), POPUPBOX_OK);
}

TEST_F(PasswordBoxTest, TheUnlockBoxChecksThePinOrWithoutOneTheUsersPassword)
{
    Call call = Start(MsgBox_PopupUnlockBox);
    EXPECT_EQ(MsgBox_GetTopPopupBox()->GetType(), POPUPBOX_UNLOCK);
    Keys("1 2 F4");
    EXPECT_EQ(Popup(), "admin\nUnlock PIN\nCurrent PIN is incorrect!");
    // The refused 12 is gone from the field. Then 129 loses its 9 to F3, 3 and 4 make 1234, and
    // the tapped Delete leaves 123, which is accepted.
    Keys("1 2 9 F3 3 4");
    TapButton("Delete");
    TapButton("OK");
    EXPECT_EQ(Result(call), POPUPBOX_OK);

    test::Set("UnlockPIN", "");
    call = Start(MsgBox_PopupUnlockBox);
    // With no PIN stored an empty entry must still not unlock, so the box stays open after OK.
    Keys("OK F2");
    ASSERT_EQ(MsgBox_GetPopupBoxCount(), 1);
    EXPECT_EQ(Screen().softkeys[1], "2aB");
    Type("admin");
    Keys("OK");
    EXPECT_EQ(Result(call), POPUPBOX_OK);
}

TEST_F(PasswordBoxTest, TheXSIBoxClosesBeforeItHandsOverThePassword)
{
    QLineEdit receiver;
    // The slot opens another box as soon as the password arrives. A count of 1 further down then
    // proves that the password box had already closed.
    QObject::connect(&receiver, &QLineEdit::textChanged,
                     [] { MsgBox_PopupMessageBox("Loading", POPUPBOX_WAIT, NO_TIMEOUT); });
    const auto popup = [&] { return MsgBox_PopupUserPasswordBox({}, &receiver, SLOT(setText(QString)), 1); };

    Call call = Start(popup);
    EXPECT_EQ(Popup(), "User ID: 1002@example.com\nPassword");
    Keys("5 Cancel");
    EXPECT_EQ(Result(call), POPUPBOX_CANCEL);
    EXPECT_EQ(receiver.text(), "");

    call = Start(popup);
    Type("sésame");
    TapButton("OK");
    EXPECT_EQ(receiver.text(), "sésame");
    EXPECT_EQ(MsgBox_GetPopupBoxCount(), 1);
    test::Wait(10);
    Keys("Cancel");
    EXPECT_EQ(Result(call), POPUPBOX_OK);
}

TEST_F(PasswordBoxTest, ARetryAsksOnceAndHandsThePasswordToWhoeverAskedFirst)
{
    const test::LogCapture log;
    // With this setting at 1 the note speaks of XSI access instead of web access.
    test::Set("AllowSipAuth", 1);
    const struct
    {
        int first;
        int second;
        const char* part;
        const char* password;
    } cases[] = {
        {DIRECTORY_NETWORK, CALL_LOG_NETWORK, "Directory", "sésame"},
        {CALL_LOG_NETWORK, DIRECTORY_NETWORK, "Call Log", "swordfish"},
    };
    for (const auto& c : cases) {
        // Both requests are made before the prompt is answered. One prompt appears, and the
        // message after it names the part of the first request.
        Retry(c.first);
        Retry(c.second);
        ASSERT_NO_FATAL_FAILURE(ReachRetryPrompt("XSI access password is wrong !"));
        Type(c.password);
        Keys("OK");
        EXPECT_TRUE(Popup().startsWith(c.part));
        EXPECT_EQ(StoredXSIPassword(), c.password);
        EXPECT_FALSE(log.Contains(c.password));
        Keys("OK");
    }
}

TEST_F(PasswordBoxTest, HoweverARetryEndsTheNextOneIsHeard)
{
    constexpr int UNKNOWN_KIND = 7;
    const std::string before = StoredXSIPassword();
    const std::pair<int, std::function<void()>> endings[] = {
        {UNKNOWN_KIND, [] { Keys("5 OK"); }},
        {DIRECTORY_NETWORK, [] { RemoveTop(POPUPBOX_OK); }},
        {DIRECTORY_NETWORK, [] { Keys("5 Cancel"); }},
        {CALL_LOG_NETWORK, [] { Keys("Cancel"); }},
    };
    // A retry still counted as open after its ending would swallow the next one, and
    // ReachRetryPrompt would fail in the next pass.
    for (const auto& [kind, end] : endings) {
        Retry(kind);
        ASSERT_NO_FATAL_FAILURE(ReachRetryPrompt());
        end();
        test::Wait();
    }
    EXPECT_EQ(StoredXSIPassword(), before);
}

} // namespace
