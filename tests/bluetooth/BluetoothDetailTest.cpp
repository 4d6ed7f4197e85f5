/*
 * Checks the detail pages of the phone's own Bluetooth name and of a paired device, and the page
 * that asks for a PIN. The helpers reach the detail pages through the Bluetooth menu; the tests
 * then press keys and compare popups, rows and soft keys with the stored data. Requests to a
 * device are answered by the simulator: a long delay holds the reply back until FinishRequests,
 * and a failure setting turns it into an error.
 */
#include "platform/Bluetooth.h"
#include "platform/WindowStack.h"
#include "settings/frame/EntryPoints.h"
#include "settings/pages/device/DlgAskPassword.h"
#include "simulator/shell/Shell.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"
#include "tests/support/TestLoop.h"

#include <QLineEdit>

namespace {

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";
constexpr char CAR_KIT[] = "02:00:5E:20:00:12";

class BluetoothDetail : public test::PhoneTest
{
protected:
    // OK acts on the row selected when the menu opens, which is the own device. A failed ASSERT
    // leaves only this helper, so the calling test goes on.
    static void OpenOwnDevice()
    {
        Open("CDlgBluetoothMenu");
        Keys("OK");
        ASSERT_EQ(Screen().window, "CDlgBluetoothDetail");
    }

    // Through the box of the device's "more" button, as a person would.
    static void OpenCarKit()
    {
        Open("CDlgBluetoothMenu");
        Select("Car Kit");
        Keys("Right Down Down Down Down OK");
        // Gives the event loop time to open the page that the key asked for, before the window is
        // read.
        test::Wait(10);
        ASSERT_EQ(Screen().window, "CDlgBluetoothDetail");
    }

    // Gives the first edit of the top window, or nullptr if it has none, so the page must be open
    // before this is used.
    static QLineEdit* NameEdit() { return UIManager_GetTopWindow()->findChildren<QLineEdit*>().value(0); }
};

} // namespace

TEST_F(BluetoothDetail, TheOwnNameIsCheckedAndAFailedSaveCanBeRetried)
{
    OpenOwnDevice();
    EXPECT_EQ(Rows(), QStringList({"1.Device Name=Desk Phone", "2.MAC Address:=02:00:5E:10:00:01"}));
    Type("");
    Keys("F4");
    EXPECT_EQ(Popup(), "Please input a nonempty name");
    Keys("OK");

    Type("Lobby Phone");
    {
        // Only the first save fails. The name stays in the edit, so the F4 after the block stores
        // it without typing it again.
        const test::FailingWrites failing("Bluetooth.Name");
        Keys("F4");
        EXPECT_EQ(Popup(), SAVE_FAILED);
        Keys("OK");
    }
    EXPECT_EQ(Screen().window, "CDlgBluetoothDetail");
    Keys("F4");
    EXPECT_EQ(Popup(), "Saved!");
    Keys("OK");
    EXPECT_EQ(Screen().window, "CDlgSubMenu");
    EXPECT_EQ(sim::Store().Get("Bluetooth.Name"), "Lobby Phone");
}

TEST_F(BluetoothDetail, TheOwnNameCannotBeEditedWhileBluetoothIsOff)
{
    test::Set("Bluetooth.Enable", 0);
    OpenOwnDevice();
    EXPECT_FALSE(NameEdit()->isEnabled());
}

TEST_F(BluetoothDetail, APairedDeviceIsConnectedAndBackKeepsItsFlag)
{
    // The long delay keeps the request open until FinishRequests, so the state while connecting
    // can be checked without depending on timing.
    test::Set(sim::REPLY_DELAY, 60000);
    OpenCarKit();
    EXPECT_EQ(Rows(), QStringList({"1.Device Name=Car Kit", "2.MAC Address=02:00:5E:20:00:12", "3.Auto Connect=Off"}));
    EXPECT_EQ(Screen().softkeys.value(3), "Connect");
    EXPECT_EQ(SettingUI_GetBluetoothOpCode(), 0);

    Keys("F4");
    EXPECT_EQ(Popup(), "Connecting..");
    // The code is 0 with nothing under way and 2 while connecting; it has to be 0 again once the
    // reply is in.
    EXPECT_EQ(SettingUI_GetBluetoothOpCode(), 2);
    test::Do(sim::FinishRequests);
    test::Wait(10);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(SettingUI_GetBluetoothOpCode(), 0);
    EXPECT_EQ(Screen().softkeys.value(3), "Disconnect");

    // Two steps down reach Auto Connect and Left turns it on. The unsaved change makes the fourth
    // soft key read Save instead of Disconnect.
    Keys("Down Down Left");
    EXPECT_EQ(Screen().softkeys.value(3), "Save");
    // Leaving with Cancel stores the flag too, as the device read below shows.
    Keys("Cancel");
    test::Wait(10);
    EXPECT_EQ(Page(), "CDlgBluetoothMenu");
    DeviceInfo device;
    ASSERT_TRUE(Bluetooth_GetBluetoothInfoByMac(CAR_KIT, device));
    EXPECT_TRUE(device.autoConnect);
    EXPECT_EQ(device.state, BT_DEVICE_CONNECTED);
    EXPECT_TRUE(Rows().contains("Car Kit=Connect Success.")); // The menu shows what happened meanwhile.
}

TEST_F(BluetoothDetail, AFailedConnectionIsReportedAndAFailedWriteKeepsThePage)
{
    test::Set(sim::REPLY_FAILURE, 1);
    OpenCarKit();
    Keys("F4");
    test::Wait(10);
    EXPECT_EQ(Popup(), "Connect failed.");
    Keys("OK");
    EXPECT_EQ(Screen().softkeys.value(3), "Connect");

    Keys("Down Down Left");
    // Created after the connection attempt, so it affects only the write that Cancel sets off. As
    // that write fails, the page must stay open and still show the flag as On.
    const test::FailingWrites failing("Bluetooth.Device");
    Keys("Cancel");
    EXPECT_EQ(Popup(), SAVE_FAILED);
    Keys("OK");
    EXPECT_EQ(Screen().window, "CDlgBluetoothDetail");
    EXPECT_EQ(Rows().value(2), "3.Auto Connect=On");
}

// Each case opens the page anew, types a text and presses F4. An accepted text has to arrive
// through SubmitPassword, and a refused one must leave the page open, so that Cancel can then
// close it.
TEST_F(BluetoothDetail, ThePinPageChecksWhatWasTypedAndHandsItOver)
{
    struct Case
    {
        QString typed;
        // Empty when the text is accepted.
        QString refusal;
    };
    // Blanks are refused only when there is nothing else: " 12 " is handed over with its blanks.
    // Letters outside ASCII are accepted, while "&" is not.
    const Case cases[] = {{"", "Password can't be empty"},
                          {"   ", "Password can't have space only"},
                          {"a&b", "Password is invalid!"},
                          {" 12 ", ""},
                          {"pässwörd", ""}};
    for (const Case& check : cases) {
        SCOPED_TRACE(check.typed.toStdString());
        Open("enter_password");
        auto* page = qobject_cast<CDlgAskPassword*>(UIManager_GetPrivateDlg("CDlgAskPassword"));
        ASSERT_TRUE(page);
        EXPECT_EQ(Screen().title, "Enter Password");
        std::vector<std::string> submitted;
        int cancelled = 0;
        QObject::connect(page, &CDlgAskPassword::SubmitPassword,
                         [&](const std::string& pin) { submitted.push_back(pin); });
        QObject::connect(page, &CDlgAskPassword::CancelInputPassword, [&] { ++cancelled; });

        Type(check.typed);
        Keys("F4");
        if (check.refusal.isEmpty()) {
            // Comparing the whole list also catches a text that is submitted twice. The expected
            // string is UTF-8, as toStdString gives it.
            EXPECT_EQ(submitted, std::vector<std::string>({check.typed.toStdString()}));
            EXPECT_EQ(Page(), "");
        } else {
            EXPECT_EQ(Popup(), check.refusal);
            Keys("OK");
            Keys("Cancel");
            EXPECT_TRUE(submitted.empty());
            // Cancel has to be reported exactly once, and the refused text must not have been
            // submitted before it.
            EXPECT_EQ(cancelled, 1);
        }
        // Stops the shell after each case, so that the next one does not start among the windows
        // of this one.
        test::Do(sim::StopShell);
    }
}

TEST_F(BluetoothDetail, AnOwnNameThatCannotBeReadIsNeverOverwritten)
{
    {
        // Reads fail only while the page opens. When F4 is pressed they work again, so the page
        // has to remember that it never got the name and must not write over it.
        const test::FailingReads failing("Bluetooth.Name");
        OpenOwnDevice();
    }
    const test::WriteCounter writes;
    Type("Lobby Phone");
    Keys("F4");
    EXPECT_EQ(Popup(), SAVE_FAILED);
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
}

TEST_F(BluetoothDetail, LeavingForIdleWhileItConnectsIsClean)
{
    test::Set(sim::REPLY_DELAY, 60000);
    OpenCarKit();
    Keys("F4");
    ASSERT_EQ(Popup(), "Connecting..");
    // Leaves the page while the request is still open. The code must drop to 0 at once, without
    // waiting for the reply.
    test::Do([] { UIManager_ReturnToIdle(true); });
    EXPECT_EQ(Screen().window, "CDlgIdleScreen");
    EXPECT_EQ(SettingUI_GetBluetoothOpCode(), 0);
    // The reply now arrives after its page was left; it must neither open a popup nor change the
    // window shown.
    test::Do(sim::FinishRequests);
    test::Wait(10);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Screen().window, "CDlgIdleScreen");
}
