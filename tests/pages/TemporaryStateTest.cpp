// What a page sets only while it is in front (a previewed backlight, contrast or ring, silenced key clicks, closed
// backlight events) is undone however the page goes, and never stored.
#include "platform/Display.h"
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "simulator/services/Display.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/services/Sound.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <cstring>
#include <map>

namespace {

constexpr int RING_PREVIEW_MS = 500;
constexpr int STORED_CONTRAST = 60; // the default level 6, as sent to a module

// The contrast that each module shows: the last one sent to it, the stored one before any.
std::map<int, int> ShownContrasts()
{
    static std::map<int, int> shown;
    for (const ETL_MsgQueueHelper::msgObject& message : sim::TakeThreadMessages(EXP_DRAW_THREAD)) {
        ExpContrastData data;
        std::memcpy(&data, message.GetExtraData(), sizeof(data));
        shown[data.module] = data.contrast;
    }
    for (const int module : {0, 1})
        shown.emplace(module, STORED_CONTRAST);
    return shown;
}

struct TemporaryPage
{
    const char* page;
    const char* keys; // that set the page's temporary states
    int waitMs;       // for them to take effect
    // True while every state of the page is as stored.
    std::function<bool()> asStored;
};

const TemporaryPage PAGES[] = {
    {"CDlgDisplayGeneral", "Left", 0, [] { return sim::BacklightEventsOpen() && sim::BacklightLevel() == 8; }},
    {"CDlgContrast", "Right", 0,
     [] {
         return ShownContrasts() == std::map<int, int>{{0, STORED_CONTRAST}, {1, STORED_CONTRAST}};
     }},
    {"CDlgRingtone", "Down", RING_PREVIEW_MS + 100, [] { return sim::PlayingRing().empty() && sim::KeyClicksSound(); }},
};

class TemporaryStates : public test::PhoneTest
{
public:
    using test::PhoneTest::Keys;
    using test::PhoneTest::Page;
};

struct Way
{
    const char* name;
    std::function<void()> go;
};

const Way WAYS[] = {
    {"closed by Back", [] { TemporaryStates::Keys("Cancel"); }},
    {"covered by another page",
     [] {
         test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(call_waiting)")); });
         EXPECT_EQ(TemporaryStates::Page(), "CDlgCallWaiting");
     }},
    {"destroyed by the shell", [] { test::Do([] { sim::DestroyShownPage(); }); }},
    {"left for the idle screen", [] { TemporaryStates::Keys("Home"); }},
};

} // namespace

TEST_F(TemporaryStates, AreUndoneHoweverThePageGoesAndNeverStored)
{
    for (const TemporaryPage& page : PAGES) {
        for (const Way& way : WAYS) {
            SCOPED_TRACE(std::string(page.page) + ", " + way.name);
            test::Set("Sim.ExpansionModules", 2);
            const std::string before = test::SettingsFileText();
            Open(page.page);
            Keys(page.keys);
            test::Wait(page.waitMs);
            ASSERT_FALSE(page.asStored());
            way.go();
            test::Wait(page.waitMs);
            EXPECT_TRUE(page.asStored());
            EXPECT_EQ(test::SettingsFileText(), before);
            Keys("Home");
        }
        // A restart finds nothing of them in the store.
        const std::string before = test::SettingsFileText();
        Open(page.page);
        Keys(page.keys);
        test::Wait(page.waitMs);
        Restart();
        EXPECT_EQ(test::SettingsFileText(), before) << page.page;
        EXPECT_TRUE(page.asStored()) << page.page;
    }
}

// Back in front, a page sets again what it showed when it was covered, so that what the user then saves is what the
// phone shows once the page has gone.
TEST_F(TemporaryStates, AreSetAgainWhenThePageComesBack)
{
    const auto cover = [] { test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(call_waiting)")); }); };
    test::Set("Sim.ExpansionModules", 2);
    for (const TemporaryPage& page : PAGES) {
        SCOPED_TRACE(page.page);
        Open(page.page);
        Keys(page.keys);
        test::Wait(page.waitMs);
        cover();
        test::Wait(page.waitMs);
        ASSERT_TRUE(page.asStored());
        Keys("Cancel");
        ASSERT_EQ(Page(), page.page);
        test::Wait(page.waitMs);
        EXPECT_FALSE(page.asStored());
        Keys("Home");
        EXPECT_TRUE(page.asStored());
    }
    Open("CDlgContrast");
    Keys("Right");
    cover();
    Keys("Cancel F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(ShownContrasts(), (std::map<int, int>{{0, STORED_CONTRAST + 10}, {1, STORED_CONTRAST + 10}}));
}
