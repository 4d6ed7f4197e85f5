#include "platform/Passwords.h"
#include "platform/SubPage.h"
#include "platform/Users.h"
#include "simulator/shell/Opening.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

constexpr unsigned MSG_USER_MODE_CHANGED = 0xA3F;

class UserPages : public test::PhoneTest
{
protected:
    static QStringList MainMenu()
    {
        Open(sim::MAIN_MENU);
        QStringList labels;
        for (const sim::ScreenRow& row : Screen().rows)
            labels << row.label;
        return labels;
    }

    // Chooses the mode by keypad and saves with the password typed.
    static void SwitchTo(const QString& mode, const QString& password)
    {
        Open("CDlgAuthority");
        for (int step = 0; step < 3 && !Rows().value(0).endsWith(mode); ++step)
            Keys("Right");
        Select("Password");
        Type(password);
        Keys("F4");
    }

    static void ChangePassword(const QString& current, const QString& next, const QString& confirmation)
    {
        Open("CDlgSetPassword");
        for (const auto& [label, text] : {std::pair("Current Password", current), std::pair("New Password", next),
                                          std::pair("Confirm Password", confirmation)}) {
            Select(label);
            Type(text);
        }
        Keys("F4");
    }
};

} // namespace

TEST_F(UserPages, AFreshPhoneIsInAdminModeAndTheUserSeesLessButKeepsTheUserModePage)
{
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_ADMIN);
    EXPECT_TRUE(MainMenu().contains("Advanced"));

    SwitchTo("user", "admin");
    EXPECT_EQ(Popup(), "Password is wrong!");
    Keys("OK");
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_ADMIN);
    EXPECT_EQ(Rows().value(1), "2.Password=*****"); // the refused password stays, masked
    Keys("Cancel");

    const test::MessageCapture messages;
    SwitchTo("user", "user");
    EXPECT_EQ(Popup(), "User mode changed!");
    Keys("OK");
    EXPECT_TRUE(messages.WaitFor(MSG_USER_MODE_CHANGED));
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_USER);
    EXPECT_FALSE(MainMenu().contains("Advanced"));
    EXPECT_FALSE(sim::OpenTarget("CDlgAutoProvision"));
    EXPECT_FALSE(sim::OpenTarget("CDlgNetworkWANPort"));

    Restart();
    Keys("F4");
    Select("Basic");
    Keys("OK");
    Select("User Mode");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgAuthority");
    EXPECT_EQ(Rows(), QStringList({"1.User Type=user", "2.Password="}));
    Keys("Left Left Down");
    Type("admin");
    Keys("F4 OK");
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_ADMIN);
    EXPECT_TRUE(MainMenu().contains("Advanced"));
}

TEST_F(UserPages, SavingTheSameModeWithoutAPasswordChangesNothingAndSaysNothing)
{
    Open("CDlgAuthority");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    const test::WriteCounter writes;
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(writes.Count(), 0);
}

TEST_F(UserPages, AConfiguredAccountNameIsShownAsItIs)
{
    test::Set("UserNameAdmin", "<b>Chief</b>");
    Open("CDlgAuthority");
    EXPECT_EQ(Rows().value(0), "1.User Type=<b>Chief</b>");
}

TEST_F(UserPages, APasswordChangesOnlyAfterTheCurrentOneAndTwoEqualEntries)
{
    struct Case
    {
        const char* current;
        const char* next;
        const char* confirmation;
        const char* message;
    };
    for (const Case& refused :
         {Case{"wrong", "new1", "new2", "The old password is incorrect!"},
          Case{"admin", "new1", "new1 ", "Confirm password must be the same with the new password!"},
          Case{"admin", "a&b", "a&b", "New password is invalid!"}}) {
        const test::WriteCounter writes;
        ChangePassword(refused.current, refused.next, refused.confirmation);
        EXPECT_EQ(Popup(), refused.message);
        Keys("OK");
        EXPECT_EQ(Page(), "CDlgSetPassword");
        EXPECT_EQ(writes.Count(), 0) << refused.message;
        Keys("Cancel");
    }

    const test::LogCapture log;
    ChangePassword("admin", "Geheim 42", "Geheim 42");
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(CommonUnits_IsPasswordMatched("admin", "Geheim 42"));
    EXPECT_FALSE(CommonUnits_IsPasswordMatched("admin", "admin"));
    EXPECT_TRUE(CommonUnits_IsPasswordMatched("var", "var"));
    EXPECT_EQ(test::SettingsFileText().find("Geheim"), std::string::npos);
    EXPECT_FALSE(log.Contains("Geheim"));

    Restart();
    SwitchTo("var", "var");
    Keys("OK");
    ChangePassword("var", "", ""); // no rules for new passwords
    EXPECT_TRUE(CommonUnits_IsPasswordMatched("var", ""));
    EXPECT_TRUE(CommonUnits_IsPasswordMatched("admin", "Geheim 42"));
}

TEST_F(UserPages, TheControllerItselfWantsTheCurrentPassword)
{
    const auto* passwords = NS_SETTING::CSetPasswordController::GetInstance();
    EXPECT_FALSE(passwords->SetPassword("admin", {"guess", "mine"}));
    EXPECT_FALSE(passwords->SetPassword("nobody", {"", "mine"}));
    EXPECT_TRUE(CommonUnits_IsPasswordMatched("admin", "admin"));
    const test::FailingWrites failing;
    EXPECT_FALSE(passwords->SetPassword("admin", {"admin", "mine"}));
    EXPECT_TRUE(CommonUnits_IsPasswordMatched("admin", "admin"));
}

TEST_F(UserPages, AFailedWriteOfTheNewPasswordIsReportedAndKeepsTheOld)
{
    const test::FailingWrites failing("Password.");
    ChangePassword("admin", "x", "x");
    EXPECT_EQ(Popup(), "Failed to modify password!");
    Keys("OK");
    EXPECT_TRUE(CommonUnits_IsPasswordMatched("admin", "admin"));
}

TEST_F(UserPages, AModeThatCannotBeStoredIsReportedAndSendsNoNotice)
{
    const test::FailingWrites failing("UserMode");
    const test::MessageCapture messages;
    SwitchTo("user", "user");
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgAuthority");
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_ADMIN);
    test::Do([] {});
    const std::vector<unsigned> ids = messages.Ids();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), MSG_USER_MODE_CHANGED), 0);
}
