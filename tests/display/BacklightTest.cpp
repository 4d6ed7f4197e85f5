#include "platform/SubPage.h"
#include "simulator/services/Display.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";

using Backlight = test::PhoneTest;

} // namespace

TEST_F(Backlight, IsReachedPreviewedAndSavedByKeys)
{
    Keys("F4");
    Select("Basic");
    Keys("OK");
    Select("Display");
    Keys("OK");
    Select("Backlight");
    Keys("OK");
    EXPECT_EQ(Rows(),
              QStringList({"1.Backlight Active Level=8", "2.Backlight Inactive Level=Low", "3.Backlight Time=60 s"}));
    EXPECT_FALSE(sim::BacklightEventsOpen());
    Keys("Left Left");
    EXPECT_EQ(sim::BacklightLevel(), 6);
    Keys("Down Right Down Left");
    EXPECT_EQ(sim::BacklightLevel(), 6);
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(sim::BacklightEventsOpen());
    EXPECT_EQ(sim::BacklightLevel(), 6);

    Restart();
    Open("CDlgDisplayGeneral");
    EXPECT_EQ(Rows(),
              QStringList({"1.Backlight Active Level=6", "2.Backlight Inactive Level=Off", "3.Backlight Time=30 s"}));
}

TEST_F(Backlight, LeavingUndoesThePreviewAndStoresNothing)
{
    Open("CDlgDisplayGeneral");
    Keys("Right");
    EXPECT_EQ(sim::BacklightLevel(), 9);
    Keys("Cancel");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::BacklightLevel(), 8);
    EXPECT_EQ(sim::Store().GetInt("Backlight.ActiveLevel"), 8);
}

// Any other key, a touch, or a move to another row brings back the chosen level after the light was set otherwise.
TEST_F(Backlight, OtherKeysTouchesAndMovesBringBackTheChosenLevel)
{
    Open("CDlgDisplayGeneral");
    Keys("Right");
    const std::vector<std::pair<const char*, std::function<void()>>> presses = {
        {"key", [] { Keys("5"); }}, {"touch", [] { TapRow(1, 350); }}, {"move", [] { Keys("Down"); }}};
    for (const auto& [name, press] : presses) {
        backlight_SetBacklightLevel(2);
        press();
        EXPECT_EQ(sim::BacklightLevel(), 9) << name;
    }
}

TEST_F(Backlight, StoredTimesShowAsTheNearestEntry)
{
    const std::vector<std::pair<int, QString>> cases = {
        {-5, "Always On"}, {0, "Always On"}, {1, "15 s"},     {20, "15 s"},     {22, "15 s"},    {23, "30 s"},
        {44, "30 s"},      {45, "60 s"},     {89, "60 s"},    {90, "120 s"},    {209, "120 s"},  {210, "300 s"},
        {449, "300 s"},    {450, "600 s"},   {1199, "600 s"}, {1200, "1800 s"}, {5000, "1800 s"}};
    for (const auto& [stored, shown] : cases) {
        test::Set("Backlight.Time", stored);
        Open("CDlgDisplayGeneral");
        EXPECT_EQ(Rows().value(2), "3.Backlight Time=" + shown) << stored;
        Keys("Cancel");
    }

    // What the page shows in place of the stored time is what a Save stores.
    test::Set("Backlight.Time", 20);
    Open("CDlgDisplayGeneral");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::Store().GetInt("Backlight.Time"), 15);
}

TEST_F(Backlight, ALevelWithoutEntryKeepsTheEntryShown)
{
    test::Set("Backlight.ActiveLevel", 12);
    test::Set("Backlight.InactiveLevel", 5);
    Open("CDlgDisplayGeneral");
    EXPECT_EQ(Rows().mid(0, 2), QStringList({"1.Backlight Active Level=1", "2.Backlight Inactive Level=Low"}));
}

TEST_F(Backlight, AFailedReadOrWriteStoresNothingAndSaysSo)
{
    {
        const test::FailingReads failing("Backlight");
        Open("CDlgDisplayGeneral");
        ExpectLoadToHaveFailed();
    }
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    ExpectSaveToLoadWritingNothing();
    EXPECT_EQ(Rows().value(0), "1.Backlight Active Level=8");
    Keys("Cancel");

    Open("CDlgDisplayGeneral");
    const test::FailingWrites failing("Backlight");
    Keys("Right");
    TapSoftkey(4);
    EXPECT_EQ(Popup(), SAVE_FAILED);
    Keys("OK");
    EXPECT_EQ(Rows().value(0), "1.Backlight Active Level=9");
    EXPECT_EQ(sim::Store().GetInt("Backlight.ActiveLevel"), 8);
}

TEST_F(Backlight, EachLevelMovedToInTheListLightsTheScreen)
{
    Open("CDlgDisplayGeneral");
    Keys("OK");
    ASSERT_EQ(Popup(), "1.Backlight Active Level");
    Keys("Down");
    EXPECT_EQ(sim::BacklightLevel(), 9);
    Keys("Up Up");
    EXPECT_EQ(sim::BacklightLevel(), 7);
    Keys("F1");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(sim::BacklightLevel(), 8);
    Keys("OK Up F4");
    EXPECT_EQ(Rows().value(0), "1.Backlight Active Level=7");
    EXPECT_EQ(sim::BacklightLevel(), 7);
}
