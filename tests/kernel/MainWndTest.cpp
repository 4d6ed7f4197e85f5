/*
 * Drives the phone's main window from outside with keys, taps, posted messages and windows of
 * chosen types, and checks where windows are placed, which buttons reach them, when inactivity
 * sends the phone to idle or reboots it, and what the global keys and messages do. A bare window
 * class records what reaches it, and the fixture puts it on the shell's window stack. The
 * inactivity check is called directly, so no test waits for the real timeout. Reboots are compared
 * with a count taken at the start of the test, not with zero.
 */
#include "settings/frame/MainWnd.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "platform/Account.h"
#include "platform/FileSystem.h"
#include "platform/KeyGuard.h"
#include "platform/System.h"
#include "settings/frame/DialogFactory.h"
#include "settings/frame/EntryPoints.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/NetworkChangeObject.h"
#include "settings/frame/ScreenLayout.h"
#include "simulator/etl/Sleep.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/shell/Shell.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <memory>

namespace {

// A window without content that notes the softkey actions and corner buttons it receives. It does
// not close on a tap, so one instance can take several inputs in a row.
class Window : public CBaseDialog
{
public:
    // Type and flags are set here because the main window places a window by its type when it is
    // shown. Slots 0 and 2 get titles and slot 1 stays blank, which leaves a gap for the softkey
    // test; slot 2 alone has an action.
    explicit Window(EWindowType type, unsigned flags = 0) : CBaseDialog(nullptr)
    {
        m_eWindowType = type;
        m_uFlags = flags;
        m_vecSoftKey[0].title = "A";
        m_vecSoftKey[2].title = "C";
        m_vecSoftKey[2].action = "third";
    }
    void Init() override {}
    void Uninit() override {}
    bool OnAction(const QString& action) override
    {
        actions << action;
        return false;
    }
    void OnBackButtonClick() override { buttons << "back"; }
    void OnHomeButtonClick() override { buttons << "home"; }

    QStringList actions;
    QStringList buttons; // the corner buttons that were tapped
};

class MainWnd : public test::PhoneTest
{
protected:
    static Window* Show(EWindowType type, unsigned flags = 0)
    {
        auto* window = new Window(type, flags);
        test::Do([window] { sim::ShowWindow(window); });
        return window;
    }

    // Looks among the main window's direct children, so timers inside pages are not picked up. It
    // relies on the main window having such a timer, since the pointer is used without a check.
    static bool TimerRuns()
    {
        return GetMainWndInstance()->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly)->isActive();
    }

    // Calls the slot by its name, which is looked up at run time: if the slot is renamed this
    // still compiles but nothing is called. The wait lets the events that follow from it run.
    static void LetTimerExpire()
    {
        test::Do([] { QMetaObject::invokeMethod(GetMainWndInstance(), "CheckStateTimer"); });
        test::Wait();
    }

    // The main window writes the name of the current page to this file. If it cannot be opened the
    // result is empty, and the comparison in the test fails.
    static QByteArray CurrentScreen()
    {
        QFile file(MapPhonePath("/tmp/currentScreen"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(MainWnd, PlacesAndRecordsWindowsByType)
{
    EXPECT_EQ(CurrentScreen(), "currentPage=idle\n");
    EXPECT_EQ(Show(WT_ZERO_TOUCH)->geometry(), RECT_ZERO);
    EXPECT_EQ(Show(WT_PANEL)->geometry(), QRect(100, 90, 600, 300));
    EXPECT_EQ(Show(WT_FULL_SCREEN)->geometry(), RECT_MAIN_WND);
    // The panel and the full-screen window were shown after the zero-touch one but leave no name,
    // so the file keeps the last one recorded.
    EXPECT_EQ(CurrentScreen(), "currentPage=zerosptouch\n");
}

// Every type, also those without a name, with its place and the corner buttons that a tap there reaches.
TEST_F(MainWnd, EachWindowTypeHasItsPlaceAndCornerButtons)
{
    // The place of types that have none of their own, such as the unnamed 0, 3 and 19, and also of
    // WT_PANEL.
    const QRect other(100, 90, 600, 300);
    const QStringList none;
    const QStringList back("back");
    const QStringList both({"back", "home"});
    const struct
    {
        // An int, so that numbers without a name in the enum fit in the table too.
        int type;
        QRect geometry;
        QStringList buttons;
    } cases[] = {
        {0, other, none},
        {WT_IDLE, RECT_IDLE, none},
        {WT_SUB_PAGE, RECT_SETTING, both},
        {3, other, none},
        {WT_TALK, RECT_TALK_FRAME, none},
        {WT_PANEL, other, both},
        {WT_CONTACT_LIST, RECT_DIRECTORY, none},
        {WT_DIRECTORY, RECT_DIRECTORY, both},
        {WT_CALL_LOG, RECT_DIRECTORY, both},
        {WT_MESSAGE, RECT_MESSAGE, none},
        {WT_MENU, RECT_MENU, both},
        {WT_SUB_MENU, RECT_SETTING, both},
        {WT_XML_BROWSER, RECT_XML_BROWSER_DIALOG, both},
        {WT_ZERO_TOUCH, RECT_ZERO, back},
        {WT_FULL_SCREEN, RECT_MAIN_WND, none},
        {WT_FULL_SCREEN_PICTURE, RECT_MAIN_WND, none},
        {WT_DSSKEY, RECT_DSSKEY, both},
        {WT_FULL_SCREEN_TIMED, RECT_MAIN_WND, both},
        {WT_FULL_SCREEN_PERMANENT, RECT_MAIN_WND, none},
        {19, other, none},
    };
    for (const auto& [type, geometry, buttons] : cases) {
        Window* window = Show(static_cast<EWindowType>(type));
        EXPECT_EQ(window->geometry(), geometry) << type;
        // The order of the taps matters, as the expected list is "back" and then "home". A type
        // without a button must record nothing for its tap.
        TapBack();
        TapHome();
        EXPECT_EQ(window->buttons, buttons) << type;
    }
}

TEST_F(MainWnd, BlankSoftkeysTakeNoPlace)
{
    const Window* window = Show(WT_SUB_PAGE);
    // "C" sits in slot 2 but moves up to the second place, because the blank slot 1 is skipped. F2
    // therefore triggers "third", and F3 now lies on a blank key and adds no action.
    EXPECT_EQ(Screen().softkeys, QStringList({"A", "C", "", ""}));
    Keys("F2 F3");
    EXPECT_EQ(window->actions, QStringList("third"));
}

TEST_F(MainWnd, InactivityRebootsOnlyUnderASubMenuAfterANetworkChange)
{
    const int reboots = sim::RebootCount();
    // Without a network change, expiry goes back to idle and does not reboot.
    Open("CDlgCallWaiting");
    LetTimerExpire();
    EXPECT_TRUE(UIManager_IsInIdle());

    // Setting the flag back to false does not withdraw the change: the last step of this test
    // still expects the reboot.
    GetNetworkChangeObjectInstance()->SetNetworkChangeFlag(true);
    GetNetworkChangeObjectInstance()->SetNetworkChangeFlag(false);
    Show(WT_SUB_PAGE);
    LetTimerExpire();
    EXPECT_TRUE(UIManager_IsInIdle());
    // This type is left on the screen by the timer, unlike the sub page before it.
    Show(WT_XML_BROWSER);
    LetTimerExpire();
    EXPECT_FALSE(UIManager_IsInIdle());
    EXPECT_EQ(sim::RebootCount(), reboots);

    // The same page as at the start, which now ends in a reboot because of the network change.
    Open("CDlgCallWaiting");
    LetTimerExpire();
    EXPECT_TRUE(test::WaitUntil([&] { return sim::RebootCount() == reboots + 1; }));
}

TEST_F(MainWnd, AWindowCanRefuseTheInactivityTimer)
{
    Show(WT_SUB_PAGE, WF_REJECT_RETURN_TO_IDLE);
    Keys("5");
    EXPECT_FALSE(TimerRuns());
    // A timed full-screen window keeps the timer running even with the flag that stopped it for a
    // sub page.
    Show(WT_FULL_SCREEN_TIMED, WF_REJECT_RETURN_TO_IDLE);
    EXPECT_TRUE(TimerRuns());
}

// The user working in a box is as active as anywhere else: the page under it and its unsaved changes stay.
TEST_F(MainWnd, KeysAndTouchesInABoxRestartTheInactivityTimer)
{
    const struct
    {
        const char* box;
        std::function<void()> open;
    } boxes[] = {
        {"choice", [] { Keys("OK"); }},
        {"message", [] { test::Do([] { MsgBox_PopupMessageBox("Go?", POPUPBOX_CONFIRM, NO_TIMEOUT); }); }},
        {"wait", [] { test::Do([] { MsgBox_PopupMessageBox("Loading", POPUPBOX_WAIT, NO_TIMEOUT); }); }},
    };
    Open("CDlgDateTimeGeneral");
    QTimer* timer = GetMainWndInstance()->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    for (const auto& [box, open] : boxes) {
        open();
        const CDlgBasePopupBox* shown = MsgBox_GetTopPopupBox();
        ASSERT_TRUE(shown) << box;
        // Taps are given in main window coordinates, so a point near the box's top left corner is
        // converted. mapTo() requires the main window to be an ancestor of the box.
        const QPoint inside = shown->mapTo(GetMainWndInstance(), QPoint(8, 8));
        for (const char* input : {"key", "touch"}) {
            // With the timer stopped first, it can be running afterwards only if the input started
            // it again.
            timer->stop();
            if (*input == 'k')
                Keys("Down");
            else
                Tap(inside.x(), inside.y());
            EXPECT_TRUE(TimerRuns()) << input << " in the " << box << " box";
            // The input must count as activity without closing the box or putting another over it.
            EXPECT_EQ(MsgBox_GetTopPopupBox(), shown) << input << " in the " << box << " box";
        }
        test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
        EXPECT_EQ(Page(), "CDlgDateTimeGeneral");
    }
}

TEST_F(MainWnd, ALockedKeypadAsksForThePin)
{
    test::Set("KeyGuard.Enabled", 1);
    Keys("#");
    EXPECT_TRUE(keyGuard_IsLock());
    EXPECT_FALSE(CheckUnlockPsw());
    // While the phone is locked the hook answers differently for the two keys, and pressing 5
    // brings up no box.
    EXPECT_TRUE(MainWndKeypadHook('A', true));
    EXPECT_FALSE(MainWndKeypadHook('5', true));
    Keys("5");
    EXPECT_EQ(MsgBox_GetPopupBoxCount(), 0);
    // The softkey opens the PIN box, Cancel leaves it, and F4 opens it again for a wrong PIN. The
    // lock must survive both.
    TapSoftkey(4);
    Keys("Cancel F4 9 OK");
    EXPECT_TRUE(keyGuard_IsLock());
    EXPECT_TRUE(UIManager_IsInIdle());

    // Clears whatever the wrong PIN left on the screen, so that F4 starts a fresh entry.
    test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
    Keys("F4 1 2 3 OK");
    EXPECT_FALSE(keyGuard_IsLock());
    EXPECT_TRUE(CheckUnlockPsw());
}

TEST_F(MainWnd, PhoneKeysAndTheTitleBarActGlobally)
{
    const int volume = sim::Store().GetInt("Volume.Speaker");
    Keys("VolumeUp VolumeUp"); // The first press only brings up the bar.
    EXPECT_EQ(sim::Store().GetInt("Volume.Speaker"), volume + 1);

    // This tap in the title bar also hides the volume bar. Afterwards the default account has
    // index 1, which the settings call Account2, so the number set below is the one the Message
    // key dials.
    Tap(60, 20);
    EXPECT_FALSE(GetMainWndInstance()->GetVolumeBar()->isVisible());
    EXPECT_EQ(CAccountManager::GetInstance()->GetDefaultAccountID(), 1);

    test::Set("Account2.VoiceMail.Number", "*86");
    Keys("Message");
    EXPECT_TRUE(Popup().endsWith("*86"));
    // OK ends the call note. After F4 the same Message key leads to the Message menu instead of
    // dialling.
    Keys("OK F4 Message");
    EXPECT_EQ(Screen().title, "Message");

    for (const char* key : {"BSFTActive", "NetworkCalllogSwitch", "BWCallLogandDir"})
        test::Set(key, 1);
    Keys("History");
    EXPECT_TRUE(UIManager_IsInIdle());
    EXPECT_TRUE(Popup().startsWith("Network Call Log"));
}

TEST_F(MainWnd, MessagesShowTheirNoteOrResetThePhone)
{
    sim::PostMessage(MSG_RETRIEVE_FAILED);
    EXPECT_TRUE(test::WaitUntil([] { return Popup() == "Retrieve Failed"; }));

    // A value that differs from the default, so that the empty text at the end proves the reset
    // took place.
    test::Set("CallWaiting.OnCode", "1");
    const int reboots = sim::RebootCount();
    sim::PostMessage(BROAD_MSG_SPHONE_RESETFACTORY, 0, RESET_CONFIGURATION);
    EXPECT_TRUE(test::WaitUntil([&] { return sim::RebootCount() > reboots; }));
    EXPECT_EQ(sim::Store().Get("CallWaiting.OnCode"), "");
}

// A new wallpaper reaches the idle screen through its message.
TEST_F(MainWnd, TheBackgroundMessageRedrawsTheIdleScreen)
{
    // Takes the main window's first child to be the idle screen's frame, so the order in which
    // children are created matters. cacheKey() identifies the pixmap's data, so equal keys mean
    // that this very image is shown. Without a frame the result is 0.
    const auto background = [] {
        const auto* frame = qobject_cast<const QWidget*>(GetMainWndInstance()->children().value(0));
        return frame ? frame->palette().window().texture().cacheKey() : 0;
    };
    const std::string lagoon = "/phone/resource/sys-res/image/lagoon.png";
    test::Set("Wallpaper", lagoon);
    const qint64 expected = GetImageManager()->GetImage(lagoon.c_str()).cacheKey();
    // Changing the setting alone must not redraw anything; that is left to the message.
    EXPECT_NE(background(), expected);
    sim::PostMessage(MSG_BACKGROUND_CHANGED);
    EXPECT_TRUE(test::WaitUntil([&] { return background() == expected; }));
}

// The update screen covers everything, tells the watchdog and holds the GUI thread until the phone restarts.
TEST_F(MainWnd, AFirmwareUpdateClosesTheBoxesAndCoversTheScreen)
{
    std::vector<int> pauses;
    // The handler records the pause instead of sleeping through it: 1000000 ms would hold the test
    // for nearly 17 minutes. It refers to a local vector, so it has to be removed before the test
    // ends.
    sim::SetSleepHandler([&](int ms) { pauses.push_back(ms); });
    // Empties the watchdog's queue, so that the single message counted later comes from the
    // update.
    sim::TakeThreadMessages("app_WatchDog");
    // Puts up a box that the update has to close.
    test::Do(SettingUI_ConfirmToReboot);
    ASSERT_EQ(MsgBox_GetPopupBoxCount(), 1);

    sim::PostMessage(MSG_FIRMWARE_UPDATE);
    EXPECT_TRUE(test::WaitUntil([&] { return !pauses.empty(); }));
    sim::SetSleepHandler({});
    EXPECT_EQ(pauses, std::vector<int>({1000000}));
    EXPECT_EQ(MsgBox_GetPopupBoxCount(), 0);
    const std::vector<ETL_MsgQueueHelper::msgObject> told = sim::TakeThreadMessages("app_WatchDog");
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].message, 0x2001AU);

    // Takes ownership of the label, which is then deleted at the end of the test. Otherwise it
    // would go on covering the main window for the tests that follow.
    const std::unique_ptr<QLabel> screen(
        GetMainWndInstance()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->text(), "Firmware Update...");
    EXPECT_EQ(screen->geometry(), RECT_MAIN_WND);
    EXPECT_TRUE(screen->isVisible());
    // childAt() returns the topmost visible child at a point, so nothing lies over the label
    // there.
    EXPECT_EQ(GetMainWndInstance()->childAt(400, 240), screen.get());
}

TEST_F(MainWnd, PopupNoteShowsOneNoteAtATime)
{
    test::Do([] { PopupNote("first"); });
    // Requested while the first note is still up, and must not replace it.
    test::Do([] { PopupNote("second"); });
    EXPECT_EQ(Popup(), "first");
}

TEST_F(MainWnd, TheRebootNeedsItsConfirmation)
{
    const int reboots = sim::RebootCount();
    // Cancel has to come first: the check at the start of the second round then shows that it did
    // not reboot.
    for (const char* answer : {"Cancel", "OK"}) {
        EXPECT_EQ(sim::RebootCount(), reboots);
        test::Do(SettingUI_ConfirmToReboot);
        EXPECT_EQ(Popup(), "Reboot the phone?");
        Keys(answer);
        // Gives a reboot time to be counted, also one that should not have happened after Cancel.
        test::Wait(20);
    }
    EXPECT_EQ(sim::RebootCount(), reboots + 1);
}

TEST_F(MainWnd, TheFactoryKeepsTheFirstFunctionOfAnExactName)
{
    // The name is already registered. This second function would create nothing, so getting a
    // dialog below proves that the first one was kept.
    CDialogFactory::RegisterDialog("CDlgCallWaiting", [] { return static_cast<CBaseDialog*>(nullptr); });
    EXPECT_TRUE(std::unique_ptr<CBaseDialog>(CDialogFactory::CreateClassByName("CDlgCallWaiting")));
    // Names are compared with their case, and an unknown one gives null.
    EXPECT_FALSE(CDialogFactory::CreateClassByName("cdlgcallwaiting"));
}
