// What each page answers when the shell asks it about itself: whether it holds a change, whether it lets the phone go
// back to idle, which keys it lets through a locked keypad, whether it has a volume bar, and whether a save is done.
#include "platform/SubPage.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/WindowStack.h"
#include "tests/kernel/PageClasses.h"
#include "tests/support/PhoneTest.h"

#include <set>

namespace {

// The Bluetooth menu shows the device list inside itself; it is never opened on its own.
const std::set<std::string> EMBEDDED = {"CDlgBluetoothDeviceList"};

// Pages that count every save as a change, so that each save reaches them.
const std::set<std::string> ALWAYS_CHANGED = {"CDlgAskPassword", "CDlgHotDeskBase", "CDlgAutoPCodeAuthorized"};

// Pages whose save is not done when it returns: the page waits for an answer, or for another page.
const std::set<std::string> SAVE_NEVER_COMPLETED = {"CDlgHotelingLogin", "CDlgACDUnavailableReason",
                                                    "CDlgACDEscalateTo", "CDlgACDDispositionCode", "CDlgAskPassword"};
// These answer by what their save did.
const std::set<std::string> SAVE_COMPLETED_BY_RESULT = {"CDlgRingtone", "CDlgAuthority", "CDlgAutoProvision"};

// A change made by keys, and whether the page counts it. Pages that send what they show to a server count none.
const struct
{
    const char* page;
    QString keys;
    QString text; // typed into the focused field after the keys, when not null
    bool changed;
} CHANGES[] = {
    {"CDlgCallWaiting", "Right", {}, true},       {"CDlgAutoRedial", "Right", {}, true},
    {"CDlgIntercom", "Right", {}, true},          {"CDlgCallCompletion", "Right", {}, true},
    {"CDlgGeneral", "Right", {}, true},           {"CDlgKeyGuardLock", "Right", {}, true},
    {"CDlgFWDInternational", "Right", {}, true},  {"CDlgHotline", "", "123", true},
    {"CDlgAccount", "Right", {}, true},           {"CDlgDefaultAccount", "Right", {}, true},
    {"CDlgDateTimeFormat", "Right", {}, true},    {"CDlgDateTimeGeneral", "Down Down", "ntp.example.com", true},
    {"CDlgDisplayGeneral", "Right", {}, true},    {"CDlgWanPortOption", "Right", {}, true},
    {"CDlgNetworkX_Mode", "Right", {}, true},     {"CDlgNetworkWebServer", "Right", {}, true},
    {"CDlgNetworkDHCPServer", "Right", {}, true}, {"CDlgACDInitialState", "Right", {}, true},
    {"CDlgHotelingLogin", "Down", "pa55", false}, {"CDlgHotelingLogin", "Down Down Right", {}, false},
    {"CDlgMobility", "Right", {}, false},
};

class PageAnswers : public test::PhoneTest
{
protected:
    PageAnswers() { test::Set("CallCenter.ACD", 1); }

    // The page in front once its server has answered, or null when it is not the one asked for.
    static CDlgBaseSubPage* OpenPage(const char* name)
    {
        Open(name);
        test::Do(sim::FinishRequests);
        test::Wait(10);
        CDlgBaseSubPage* page = sim::TopPage();
        EXPECT_TRUE(page && page->metaObject()->className() == std::string(name)) << name;
        return page && page->metaObject()->className() == std::string(name) ? page : nullptr;
    }

    static void Leave()
    {
        test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
        Keys("Home");
    }
};

} // namespace

TEST_F(PageAnswers, EveryPageAnswersTheShellAsItsKindDoesRightAfterItsLoad)
{
    for (const char* name : test::REGISTERED_PAGES) {
        if (EMBEDDED.count(name))
            continue;
        CDlgBaseSubPage* page = OpenPage(name);
        if (!page)
            continue;
        EXPECT_EQ(page->GetWindowType(), WT_SUB_PAGE) << name;
        EXPECT_FALSE(page->IsRejectReturnToIdle(false)) << name;
        EXPECT_EQ(page->IsStatusChanged(), ALWAYS_CHANGED.count(name) > 0) << name;
        if (!SAVE_COMPLETED_BY_RESULT.count(name)) {
            EXPECT_EQ(page->SaveCompleted(), !SAVE_NEVER_COMPLETED.count(name)) << name;
        }

        for (const int key : {int('5'), int('*'), int('#'), int(Qt::Key_F14)})
            EXPECT_TRUE(page->AllowKeyPadEventOnKeyLock(key, true)) << name << " " << key;
        for (const int key : {int('A'), int(Qt::Key_F1), int(Qt::Key_F12)})
            EXPECT_FALSE(page->AllowKeyPadEventOnKeyLock(key, false)) << name << " " << key;

        int type = -1;
        int minimum = -1;
        int maximum = -1;
        QRect rect(1, 2, 3, 4);
        std::string background = "unchanged";
        const bool volumeBar = page->IsShowVolumeBar(type, minimum, maximum, rect, background);
        EXPECT_EQ(volumeBar, name == std::string("CDlgRingtone")) << name;
        if (volumeBar)
            EXPECT_EQ(std::vector<int>({type, minimum, maximum}), std::vector<int>({1, 0, 15}));
        else
            EXPECT_EQ(std::vector<int>({type, minimum, maximum}), std::vector<int>({-1, -1, -1})) << name;
        EXPECT_EQ(rect, QRect(1, 2, 3, 4)) << name;
        EXPECT_EQ(background, "unchanged") << name;
        Leave();
    }
}

TEST_F(PageAnswers, APageCountsAChangeOnlyIfItSavesChanges)
{
    for (const auto& [name, keys, text, changed] : CHANGES) {
        CDlgBaseSubPage* page = OpenPage(name);
        if (!page)
            continue;
        const QStringList before = Rows();
        if (!keys.isEmpty())
            Keys(keys);
        if (!text.isNull())
            Type(text);
        EXPECT_NE(Rows(), before) << name << ": the keys changed nothing";
        EXPECT_EQ(page->IsStatusChanged(), changed) << name;
        Leave();
    }
}
