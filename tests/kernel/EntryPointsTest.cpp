// The functions through which the shell and its idle screen reach the settings without walking the menus.
#include "settings/frame/EntryPoints.h"
#include "platform/Account.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QLineEdit>

#include <optional>

namespace {

class EntryPoints : public test::PhoneTest
{
};

TEST_F(EntryPoints, VoiceMailDialsAKnownNumberAndElseAsksForIt)
{
    // Accounts are counted from 0 in the calls and from 1 in the settings: index 1 reads
    // "Account2".
    test::Set("Account2.VoiceMail.Number", "*86");
    int result = 0;
    test::Do([&] { result = SettingUI_VoiceMailCallOut(1); });
    EXPECT_EQ(Popup(), "Calling *86");
    Keys("OK");
    EXPECT_EQ(result, 1);

    struct Case
    {
        int account;
        const char* failingReads;
        const char* selected; // the row of the account, or none when there is no such account
    };
    // Index 2 has no number, so its own row, the third, is selected. MAX_ACCOUNT_NUM and -1 lie
    // just outside the range and end on the first row. The last case uses index 1, whose number is
    // still set, yet a read failing under Account5 must bring the load error and the page instead
    // of a call.
    for (const Case& c : {Case{2, nullptr, "3.Account3 No."}, Case{MAX_ACCOUNT_NUM, nullptr, "1.Account1 No."},
                          Case{-1, nullptr, "1.Account1 No."}, Case{1, "Account5.VoiceMail", "2.Account2 No."}}) {
        Keys("Home");
        // Reads fail from emplace() to reset(), so the failure covers just the call under test and
        // not the checks after it.
        std::optional<test::FailingReads> failing;
        if (c.failingReads)
            failing.emplace(c.failingReads);
        test::Do([&] { result = SettingUI_VoiceMailCallOut(c.account); });
        failing.reset();
        EXPECT_EQ(result, 1) << c.account;
        EXPECT_EQ(Popup(), c.failingReads ? "Load Failed!" : "") << c.account;
        if (c.failingReads)
            Keys("OK");
        EXPECT_EQ(Page(), "CDlgSetVoiceMail") << c.account;
        EXPECT_EQ(Screen().window, "CDlgSubMenu") << c.account;
        // After a failed load the selected row is not compared.
        if (!c.failingReads) {
            EXPECT_EQ(SelectedLabel(), c.selected) << c.account;
        }
    }
}

TEST_F(EntryPoints, TheVoiceMailOverviewOpensUnderTheMessageMenuWhateverTheAccount)
{
    // Two different accounts must give the same page and row. Cancel then leads to the Message
    // menu, although no key ever opened it.
    for (const int account : {3, 0}) {
        Keys("Home");
        test::Do([account] { SettingUI_OpenViewVoiceMailPage(account); });
        EXPECT_EQ(Page(), "CDlgViewVoiceMail") << account;
        EXPECT_EQ(SelectedLabel(), "1.Reception") << account;
        Keys("Cancel");
        EXPECT_EQ(Screen().title, "Message") << account;
    }
}

TEST_F(EntryPoints, TheXsiPasswordPromptFollowsANoteAboutTheWrongPassword)
{
    // The prompt hands over the password by calling this edit's setText slot, so the edit has to
    // outlive the prompts of both rounds.
    QLineEdit receiver;
    struct Case
    {
        int allowSipAuth;
        const char* note;
        const char* answer;
        POPUPBOX_RESULT result;
    };
    for (const Case& c : {Case{1, "XSI access password is wrong !", "Cancel", POPUPBOX_CANCEL},
                          Case{0, "Web access password is wrong !", "OK", POPUPBOX_OK}}) {
        test::Set("AllowSipAuth", c.allowSipAuth);
        int result = -1;
        // The call returns its result after the prompt is answered, while the test already goes
        // on. Hence result starts at -1 and is waited for at the end of the round, before it goes
        // out of scope.
        test::Do([&] { result = SettingUI_PopPasswordDlg(&receiver, SLOT(setText(QString)), 1); });
        EXPECT_EQ(Popup(), c.note);
        // No key is sent here: the note gives way to the prompt by itself. The count of 1 below
        // shows that it is not left underneath.
        ASSERT_TRUE(test::WaitUntil([] { return Popup() == "User ID: 1002@example.com\nPassword"; }));
        EXPECT_EQ(MsgBox_GetPopupBoxCount(), 1);
        Type("secret");
        Keys(c.answer);
        EXPECT_TRUE(test::WaitUntil([&] { return result == c.result; })) << c.answer;
    }
    EXPECT_EQ(receiver.text(), "secret");
}

TEST_F(EntryPoints, TheStatusMenuOpensAndExitingItIsNoAction)
{
    int opened = 0;
    test::Do([&] { opened = SettingUI_OpenStatus(); });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Screen().window, "CDlgSubMenu");
    // Called while the menu is still open.
    EXPECT_EQ(SettingUI_ExitStatus(), 0);
}

TEST_F(EntryPoints, TheLoginNotesOfTheIdleScreenOpenTheirWindows)
{
    const std::pair<void (*)(), const char*> notes[] = {
        {IdleScreenUI_PopupHoteDeskBaseMessage, "CDlgHotDeskBase"},
        {IdleScreenUI_PopupAutoPCodeAuthorizedMessage, "CDlgAutoPCodeAuthorized"},
    };
    for (const auto& [note, window] : notes) {
        // Going home first keeps the window of the previous round from being taken for the new
        // one.
        Keys("Home");
        test::Do(note);
        EXPECT_EQ(Screen().window, window);
    }
}

} // namespace
