// The boxes of a page belong to it: they go when it is covered, and a key that was held down before a box opened
// never answers that box.
#include "platform/Bluetooth.h"
#include "platform/Keypad.h"
#include "platform/WindowStack.h"
#include "settings/frame/MsgBox.h"
#include "simulator/services/Faults.h"
#include "simulator/services/XsiServer.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/Shell.h"
#include "tests/support/PhoneTest.h"

#include <QTimer>

#include <functional>

namespace {

class PageBoxes : public test::PhoneTest
{
protected:
    static size_t DeviceCount()
    {
        std::list<DeviceInfo> devices;
        Bluetooth_GetDeviceList(devices);
        return devices.size();
    }

    static std::string Locations() { return sim::Store().Get(sim::XsiServerGroup(0) + ".Anywhere.Count"); }

    enum class Repeat { Flagged, FlaggedPairs, Unflagged };

    // Presses the key, lets it repeat as a held key does and releases it: presses flagged as auto-repeat, pairs of
    // release and press so flagged, or, from a shell that does not flag them, presses without a release.
    static void Hold(const QString& name, Repeat repeat)
    {
        constexpr int REPEATS = 5;
        const int key = *sim::KeyByName(name);
        test::Do([key] { sim::SendKey(key, true); });
        for (int count = 0; count < REPEATS; ++count) {
            if (repeat == Repeat::FlaggedPairs)
                test::Do([key] { sim::SendKey(key, false, true); });
            test::Do([key, repeat] { sim::SendKey(key, true, repeat != Repeat::Unflagged); });
        }
        test::Do([key] { sim::SendKey(key, false); });
    }
};

} // namespace

// The shell covers a page while a box of the page's own is open: the box goes with it, never to stand over the page
// in front, and never to act for the covered page when answered.
TEST_F(PageBoxes, ABoxGoesWhenItsPageIsCovered)
{
    const struct
    {
        const char* name;
        std::function<void()> open;
        const char* box;
        const char* cover;
        const char* coverPage;
    } cases[] = {
        {"a refused password",
         [] {
             Open("CDlgSetPassword");
             for (const auto& [label, text] :
                  {std::pair("Current Password", "wrong"), std::pair("New Password", "new1"),
                   std::pair("Confirm Password", "new1")}) {
                 Select(label);
                 Type(text);
             }
             Keys("F4");
         },
         "The old password is incorrect!", "CDlgUnlockPIN", "CDlgUnlockPIN"},
        {"a Bluetooth device's box",
         [] {
             Open("CDlgBluetoothMenu");
             Select("Car Kit");
             Keys("Right");
         },
         "More", "OpenSubPage(call_waiting)", "CDlgCallWaiting"},
    };
    for (const auto& [name, open, box, cover, coverPage] : cases) {
        SCOPED_TRACE(name);
        test::ResetServices();
        const size_t devices = DeviceCount();
        open();
        ASSERT_EQ(Popup(), box);
        Open(cover);
        EXPECT_EQ(Page(), coverPage);
        EXPECT_EQ(Popup(), "");
        test::Wait(3500);
        EXPECT_EQ(Popup(), "");
        // The keys that would have answered the box reach the page in front.
        Keys("Down Down Down OK");
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(DeviceCount(), devices);
        test::Do([] { UIManager_ReturnToIdle(true); });
    }
}

// A page whose read fails as it opens says so before it is in front; a page that the shell shows meanwhile in the
// same window covers it, and the note goes (the opening page then goes on to come in front itself).
TEST_F(PageBoxes, TheNoteOfAPageThatIsOpeningGoesWhenAnotherPageIsShown)
{
    test::Set(sim::FAIL_READS, "CallWaiting");
    Open("OpenMenu(call_feature_list.xml)");
    Select("Call Waiting");
    Keys("OK");
    ASSERT_EQ(Popup(), "Load Failed!");
    test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(call_control)")); });
    test::Wait(50); // well within the note's own time
    EXPECT_EQ(Popup(), "");
    test::Do([] { UIManager_ReturnToIdle(true); });
}

// A question that the key opens, and that the same key confirms, stays until the key is pressed anew.
TEST_F(PageBoxes, AHeldKeyNeverAnswersTheQuestionThatItOpened)
{
    const struct
    {
        const char* name;
        std::function<void()> open;
        const char* key;
        const char* question;
        std::function<bool(int reboots)> confirmed;
    } cases[] = {
        {"deleting every Anywhere location",
         [] {
             Open("OpenSubPage(anywhere)");
             EXPECT_TRUE(test::WaitUntil([] { return Popup().isEmpty(); }));
         },
         "F4", "Delete all locations?", [](int /*reboots*/) { return Locations() == "0"; }},
        {"rebooting",
         [] {
             Open("CDlgRebootPage");
             Keys("Down");
         },
         "OK", "Reboot the phone?", [](int reboots) { return sim::RebootCount() > reboots; }},
    };
    for (const auto& [name, open, key, question, confirmed] : cases) {
        for (const Repeat repeat : {Repeat::Flagged, Repeat::FlaggedPairs, Repeat::Unflagged}) {
            SCOPED_TRACE(std::string(name) + ", repeat " + std::to_string(static_cast<int>(repeat)));
            test::ResetServices();
            const int reboots = sim::RebootCount();
            open();
            Hold(key, repeat);
            test::Wait(10);
            EXPECT_EQ(Popup(), question);
            EXPECT_FALSE(confirmed(reboots));
            Keys(key);
            EXPECT_TRUE(test::WaitUntil([&] { return confirmed(reboots); }));
            test::Do([] { UIManager_ReturnToIdle(true); });
        }
    }
}

// A key held on a box that closes meanwhile does not go on in the page beneath: its repeats and release are the box's.
TEST_F(PageBoxes, AKeyHeldOnABoxThatClosesDoesNotGoOnInThePage)
{
    for (const Repeat repeat : {Repeat::Flagged, Repeat::FlaggedPairs, Repeat::Unflagged}) {
        SCOPED_TRACE(static_cast<int>(repeat));
        Open("CDlgCallWaiting");
        const QStringList rows = Rows();
        test::Do([] {
            QTimer::singleShot(0, [] { MsgBox_PopupMessageBox("Loading. Please wait...", POPUPBOX_WAIT, NO_TIMEOUT); });
        });
        ASSERT_TRUE(test::WaitUntil([] { return Popup() == "Loading. Please wait..."; }));
        const int key = Qt::Key_Right;
        test::Do([key] { sim::SendKey(key, true); });
        test::Do([] { MsgBox_RemoveTopPopupBox(POPUPBOX_NONE); });
        ASSERT_EQ(Popup(), "");
        for (int count = 0; count < 3; ++count) {
            if (repeat == Repeat::FlaggedPairs)
                test::Do([key] { sim::SendKey(key, false, true); });
            test::Do([key, repeat] { sim::SendKey(key, true, repeat != Repeat::Unflagged); });
        }
        test::Do([key] { sim::SendKey(key, false); });
        EXPECT_EQ(Rows(), rows);
        Keys("Right");
        EXPECT_NE(Rows(), rows);
        test::Do([] { UIManager_ReturnToIdle(true); });
    }
}

// A key held on a menu does not go on in the page that its press opened, where the same key saves: the backlight page
// would store the time that it shows in place of the stored one.
TEST_F(PageBoxes, AKeyHeldOnAMenuDoesNotGoOnInThePageThatItOpened)
{
    for (const Repeat repeat : {Repeat::Flagged, Repeat::FlaggedPairs, Repeat::Unflagged}) {
        SCOPED_TRACE(static_cast<int>(repeat));
        test::Set("Backlight.Time", 23);
        Open("OpenMenu(display_list.xml)");
        Select("Backlight");
        Hold("F4", repeat);
        test::Wait(10);
        EXPECT_EQ(Page(), "CDlgDisplayGeneral");
        EXPECT_EQ(sim::Store().Get("Backlight.Time"), "23");
        // Held on the page itself, the key and its repeats are the page's.
        ASSERT_EQ(Rows().value(0), "1.Backlight Active Level=8");
        Hold("Left", repeat);
        EXPECT_EQ(Rows().value(0), "1.Backlight Active Level=2");
        test::Do([] { UIManager_ReturnToIdle(true); });
    }
}

// A held softkey repeats only while it means what it meant at the press: "All On" held on the custom do-not-disturb
// page turns every line on, and its repeats do not press the "All Off" that takes its place.
TEST_F(PageBoxes, AHeldSoftkeyDoesNotPressTheSoftkeyThatTakesItsPlace)
{
    for (const Repeat repeat : {Repeat::Flagged, Repeat::FlaggedPairs, Repeat::Unflagged}) {
        SCOPED_TRACE(static_cast<int>(repeat));
        for (const char* line : {"Account1.Dnd.Enabled", "Account2.Dnd.Enabled", "Account3.Dnd.Enabled"})
            test::Set(line, 0);
        Open("OpenSubPage(dnd_custom)");
        ASSERT_EQ(Screen().softkeys.value(1), "All On");
        Hold("F2", repeat);
        test::Wait(10);
        EXPECT_EQ(sim::Store().Get("Account1.Dnd.Enabled"), "1");
        EXPECT_EQ(Screen().softkeys.value(1), "All Off");
        test::Do([] { UIManager_ReturnToIdle(true); });
    }
}

// A shell may lose a release, for example when its window loses the focus: a press a while later is a new one.
TEST_F(PageBoxes, APressLongAfterALostReleaseIsANewOne)
{
    Open("OpenSubPage(anywhere)");
    ASSERT_TRUE(test::WaitUntil([] { return Popup().isEmpty(); }));
    test::Do([] { sim::SendKey(Qt::Key_F4, true); });
    ASSERT_EQ(Popup(), "Delete all locations?");
    test::Wait(1100);
    test::Do([] { sim::SendKey(Qt::Key_F4, true); });
    test::Do([] { sim::SendKey(Qt::Key_F4, false); });
    EXPECT_TRUE(test::WaitUntil([] { return Locations() == "0"; }));
}
