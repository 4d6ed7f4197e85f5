#include "platform/Display.h"
#include "platform/SubPage.h"
#include "simulator/services/Display.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <cstring>

namespace {

using Contrast = test::PhoneTest;

// Each message to the modules' drawing thread as {module, contrast}.
std::vector<std::pair<int, int>> SentContrasts()
{
    std::vector<std::pair<int, int>> sent;
    for (const ETL_MsgQueueHelper::msgObject& message : sim::TakeThreadMessages(EXP_DRAW_THREAD)) {
        EXPECT_EQ(std::tuple(message.message, message.wParam, message.lParam, message.GetExtraSize()),
                  std::tuple(MSG_EXP_DRAW, EXP_DRAW_CONTRAST, 0, int(sizeof(ExpContrastData))));
        ExpContrastData data;
        std::memcpy(&data, message.GetExtraData(), sizeof(data));
        sent.emplace_back(data.module, data.contrast);
    }
    return sent;
}

using Sent = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(Contrast, EachLevelShowsOnEveryModuleAndTheStoredOneComesBack)
{
    test::Set("Sim.ExpansionModules", 2);
    Keys("F4");
    Select("Basic");
    Keys("OK");
    Select("Display");
    Keys("OK");
    Select("Contrast");
    Keys("OK");
    EXPECT_EQ(Rows(), QStringList({"1.Contrast Level=6"}));
    EXPECT_EQ(SentContrasts(), Sent({{0, 60}, {1, 60}}));
    Keys("Right");
    EXPECT_EQ(SentContrasts(), Sent({{0, 70}, {1, 70}}));
    Keys("Cancel");
    EXPECT_EQ(SentContrasts(), Sent({{0, 60}, {1, 60}}));
    EXPECT_EQ(sim::Store().GetInt("Contrast.Level"), 6);

    Open("CDlgContrast");
    Keys("Left Left F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(SentContrasts().back(), std::pair(1, 40));
    Restart();
    Open("CDlgContrast");
    EXPECT_EQ(Rows(), QStringList({"1.Contrast Level=4"}));
}

TEST_F(Contrast, WithoutModulesThereIsNothingToSetOrSend)
{
    test::Set("Sim.ExpansionModules", 0);
    const test::WriteCounter writes;
    Open("CDlgContrast");
    EXPECT_EQ(Rows(), QStringList({"1.No EXP="}));
    Keys("F4");
    EXPECT_EQ(Page(), "");
    test::Wait();
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_EQ(SentContrasts(), Sent());
}

// A stored level off the scale is neither replaced by 0 nor sent.
TEST_F(Contrast, ALevelOffTheScaleIsKept)
{
    test::Set("Contrast.Level", 12);
    Open("CDlgContrast");
    EXPECT_EQ(Rows(), QStringList({"1.Contrast Level="}));
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Keys("F4");
    EXPECT_EQ(Page(), "");
    test::Wait();
    EXPECT_EQ(sim::Store().GetInt("Contrast.Level"), 12);
    EXPECT_EQ(SentContrasts(), Sent());
}

TEST_F(Contrast, AFailedWriteKeepsThePage)
{
    Open("CDlgContrast");
    const test::FailingWrites failing("Contrast");
    Keys("Right F4");
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    EXPECT_EQ(Rows(), QStringList({"1.Contrast Level=7"}));
}

// Every level of the scale, the lowest and the highest included, shows on the modules as soon as it is chosen, and
// the screen's own light does the same for the backlight's active level.
TEST_F(Contrast, EveryLevelIsPreviewedWhenChosenAsTheBacklightsAre)
{
    test::Set("Sim.ExpansionModules", 2);
    for (const char* key : {"Contrast.Level", "Backlight.ActiveLevel"})
        test::Set(key, 10);
    Open("CDlgContrast");
    SentContrasts();
    for (int level = 9; level >= 1; --level) {
        Keys("Left");
        EXPECT_EQ(SentContrasts(), Sent({{0, level * 10}, {1, level * 10}})) << level;
    }
    for (int level = 2; level <= 10; ++level) {
        Keys("Right");
        EXPECT_EQ(SentContrasts(), Sent({{0, level * 10}, {1, level * 10}})) << level;
    }
    Keys("Home");

    Open("CDlgDisplayGeneral");
    for (int level = 9; level >= 1; --level) {
        Keys("Left");
        EXPECT_EQ(sim::BacklightLevel(), level);
    }
    for (int level = 2; level <= 10; ++level) {
        Keys("Right");
        EXPECT_EQ(sim::BacklightLevel(), level);
    }
}
