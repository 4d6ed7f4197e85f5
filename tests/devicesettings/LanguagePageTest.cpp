#include "platform/Config.h"
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QTimer>

namespace {

constexpr char WAIT_NOTE[] = "Language initializing. Please wait...";

class LanguagePage : public test::PhoneTest
{
protected:
    // The switch comes a moment after the note.
    static void Save()
    {
        Keys("F4");
        EXPECT_TRUE(test::WaitUntil([] { return Popup() != WAIT_NOTE; }));
    }
};

} // namespace

TEST_F(LanguagePage, AChosenLanguageShowsAtOnceAndAfterARestart)
{
    Keys("F4");
    Select("Basic");
    Keys("OK");
    Select("Language");
    Keys("OK");
    EXPECT_EQ(Rows(), QStringList({"English=", "German="}));
    EXPECT_EQ(SelectedLabel(), "English");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Keys("Down");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    Save();
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(configParser_GetConfigString("LanguageGuiLang"), "German");
    EXPECT_EQ(Screen().title, "Grundeinstellungen");
    EXPECT_EQ(Screen().softkeys.value(0), "Zurück");

    Restart();
    Open("CDlgLanguage");
    EXPECT_EQ(SelectedLabel(), "Deutsch");
    EXPECT_EQ(Screen().softkeys.value(3), "Speichern");
}

TEST_F(LanguagePage, AFailedSwitchIsReportedAndTheLanguageStays)
{
    Open("CDlgLanguage");
    const test::FailingWrites failing("LanguageGuiLang");
    Keys("Down");
    Save();
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgLanguage");
    EXPECT_EQ(configParser_GetConfigString("LanguageGuiLang"), "English");
}

TEST_F(LanguagePage, AnUnlistedLanguageIsKeptWhenNoRowIsChosen)
{
    test::Set("LanguageGuiLang", "english");
    Open("CDlgLanguage");
    test::Do([] { EXPECT_FALSE(sim::TopPage()->LoadPageData()); });
    test::Do([] { sim::TopPage()->GetFrameList()->SelectByIndex(-1); });
    Save();
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(configParser_GetConfigString("LanguageGuiLang"), "english");
}

TEST_F(LanguagePage, GoingToIdleDuringTheWaitLeavesTheLanguageAlone)
{
    Open("CDlgLanguage");
    Keys("Down");
    test::Do([] {
        QTimer::singleShot(0, [] { UIManager_ReturnToIdle(true); });
        sim::TopPage()->RunAction("SaveData");
    });
    EXPECT_EQ(Popup(), "");
    test::Do([] {});
    EXPECT_EQ(configParser_GetConfigString("LanguageGuiLang"), "English");
    EXPECT_EQ(Screen().window, "CDlgIdleScreen");
}
