#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Bluetooth.h"
#include "platform/SubPage.h"
#include "settings/frame/EntryPoints.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/SettingBluetoothItem.h"
#include "simulator/shell/Shell.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"
#include "tests/support/TestLoop.h"

namespace {

constexpr char HEADSET[] = "02:00:5E:30:00:22"; // asks for the PIN 1234
constexpr char CAR_KIT[] = "02:00:5E:20:00:12";

class BluetoothMenu : public test::PhoneTest
{
protected:
    static DeviceInfo Device(const char* mac)
    {
        DeviceInfo device;
        EXPECT_TRUE(Bluetooth_GetBluetoothInfoByMac(mac, device)) << mac;
        return device;
    }

    // The labels of the device rows, in their order.
    static QStringList Devices()
    {
        QStringList devices;
        const QStringList rows = Rows();
        for (int index = 3; index < rows.size(); ++index)
            devices << rows[index];
        return devices;
    }

    static QString Header() { return Screen().rows.size() > 2 ? Screen().rows[2].label : QString(); }

    // Waits until the service has nothing more to say.
    static void Settle()
    {
        EXPECT_TRUE(test::WaitUntil([] { return !sim::IsRequestPending(); }));
        test::Wait(10);
    }

    enum MoreEntry { AUTO_CONNECT, MOVE_UP, MOVE_DOWN, DELETE, DEVICE_INFORMATION };

    // Picks an entry of the box of the selected device.
    static void ChooseMore(MoreEntry entry)
    {
        Keys("Right");
        ASSERT_EQ(Popup(), "More");
        for (int step = 0; step < entry; ++step)
            Keys("Down");
        Keys("OK");
    }

    // As the inactivity timer does.
    static void ReturnToIdle()
    {
        test::Do([] { UIManager_ReturnToIdle(true); });
    }

    // Ends on the page that asks for the headset's PIN.
    static void ScanAndConnectHeadset()
    {
        Open("CDlgBluetoothMenu");
        Keys("F2");
        Settle();
        Select("Wireless Headset");
        Keys("OK");
        Settle();
        ASSERT_EQ(Page(), "CDlgAskPassword");
    }

    static void ScanAndPairHeadset(const QString& pin)
    {
        ScanAndConnectHeadset();
        Type(pin);
        Keys("F4");
        Settle();
    }
};

} // namespace

TEST_F(BluetoothMenu, IsReachedByKeysAndListsThePairedDevices)
{
    Keys("F4");
    Select("Basic");
    Keys("OK");
    Select("Bluetooth");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgBluetoothMenu");
    EXPECT_EQ(Rows(), QStringList({"My Device Information=", "Bluetooth=On",
                                   "2 bluetooth devices:=", "Office Headset=", "Car Kit="}));
    EXPECT_EQ(Screen().softkeys, QStringList({"Delete All", "Scan", "", ""}));
}

TEST_F(BluetoothMenu, ADeviceIsScannedPairedWithItsPinMovedSetAndDeleted)
{
    ScanAndPairHeadset("1234");
    EXPECT_EQ(Page(), "CDlgBluetoothMenu");
    EXPECT_EQ(Header(), "5 bluetooth devices(Connecting with Wireless Headset):");
    EXPECT_EQ(Devices().mid(0, 3), QStringList({"Office Headset=", "Car Kit=", "Wireless Headset=Connect Success."}));
    EXPECT_EQ(SelectedLabel(), "Wireless Headset");
    EXPECT_EQ(Device(HEADSET).state, BT_DEVICE_CONNECTED);

    ChooseMore(MOVE_UP);
    Settle();
    EXPECT_EQ(Devices().mid(0, 3), QStringList({"Office Headset=", "Wireless Headset=Connect Success.", "Car Kit="}));
    EXPECT_EQ(SelectedLabel(), "Wireless Headset");

    ChooseMore(AUTO_CONNECT);
    EXPECT_TRUE(Device(HEADSET).autoConnect);

    Keys("OK");
    Settle();
    EXPECT_EQ(Device(HEADSET).state, BT_DEVICE_PAIRED);
    EXPECT_EQ(Devices()[1], "Wireless Headset=Disconnect Success.");
    EXPECT_EQ(Header(), "5 bluetooth devices:");

    ChooseMore(DELETE);
    EXPECT_EQ(Popup(), "Delete seleted item?");
    Keys("F4");
    DeviceInfo deleted;
    EXPECT_FALSE(Bluetooth_GetBluetoothInfoByMac(HEADSET, deleted));

    // Opening the menu again forgets the devices that were found and not paired.
    Restart();
    Open("CDlgBluetoothMenu");
    EXPECT_EQ(Devices(), QStringList({"Office Headset=", "Car Kit="}));
}

TEST_F(BluetoothMenu, AFailedPairingIsShownOnTheDeviceThatAskedAndAnsweredOnce)
{
    for (const QString pin : {"9999", ""}) {
        SCOPED_TRACE(pin.toStdString());
        test::ResetServices();
        const test::MessageCapture messages;
        if (pin.isEmpty()) {
            ScanAndConnectHeadset();
            Keys("Cancel"); // leaves the PIN page without a PIN
            Settle();
        } else {
            ScanAndPairHeadset(pin);
        }
        EXPECT_EQ(Page(), "CDlgBluetoothMenu");
        EXPECT_TRUE(Devices().contains("Wireless Headset=Connect failed."));
        EXPECT_NE(Device(HEADSET).state, BT_DEVICE_CONNECTED);
        const auto results = std::count_if(messages.Messages().begin(), messages.Messages().end(), [](auto& msg) {
            return msg.message == BLUETOOTH_MSG_STATE_CHANGE && msg.wParam == BT_RESULT_CONNECT;
        });
        EXPECT_EQ(results, 1);
        test::Do(sim::StopShell);
    }
}

TEST_F(BluetoothMenu, LeavingForIdleWhileThePinIsAskedForRefusesThePairing)
{
    const test::MessageCapture messages;
    ScanAndConnectHeadset();
    ReturnToIdle();
    Settle();
    EXPECT_EQ(Screen().window, "CDlgIdleScreen");
    ASSERT_FALSE(messages.Messages().empty());
    const auto& last = messages.Messages().back();
    EXPECT_EQ(last.message, BLUETOOTH_MSG_STATE_CHANGE);
    EXPECT_EQ(last.lParam, 0);
    EXPECT_EQ(Bluetooth_AnswerPin(HEADSET, "1234"), 0); // nobody waits for an answer any more
}

TEST_F(BluetoothMenu, ADeviceWhoseDeletionCannotBeStoredStillWaitsForItsPin)
{
    ScanAndConnectHeadset();
    {
        const test::FailingWrites failing("Bluetooth.Device");
        EXPECT_EQ(Bluetooth_DeleteDevice(HEADSET), 0);
    }
    EXPECT_EQ(Bluetooth_AnswerPin(HEADSET, "1234"), 1);
}

TEST_F(BluetoothMenu, ALateMessageNeverConfirmsAnotherBox)
{
    test::Set(sim::REPLY_DELAY, 60000);
    Open("CDlgBluetoothMenu");
    Keys("F2");
    EXPECT_EQ(Popup(), "Scaning...");
    Keys("F1"); // cancels the scan
    Settle();
    EXPECT_EQ(Popup(), "");

    Keys("F1");
    ASSERT_EQ(Popup(), "Delete all item?");
    test::Do([] { sim::PostMessage(BLUETOOTH_MSG_STATE_CHANGE, BT_RESULT_LIST_CHANGED); });
    test::Wait(10);
    EXPECT_EQ(Popup(), "Delete all item?");
    Keys("F4");
    EXPECT_EQ(Rows(), QStringList({"My Device Information=", "Bluetooth=On"}));
    std::list<DeviceInfo> devices;
    EXPECT_TRUE(Bluetooth_GetDeviceList(devices));
    EXPECT_TRUE(devices.empty());
}

TEST_F(BluetoothMenu, ANoteOnlyFollowsTheResultOfTheRequest)
{
    test::Set(sim::REPLY_DELAY, 60000);
    Open("CDlgBluetoothMenu");
    Select("Car Kit");
    Keys("OK");
    EXPECT_EQ(Devices()[1], "Car Kit=Connecting..");
    test::Do([] { sim::PostMessage(BLUETOOTH_MSG_STATE_CHANGE, BT_RESULT_LIST_CHANGED); });
    test::Wait(10);
    EXPECT_EQ(Devices()[1], "Car Kit=");

    test::Do(sim::FinishRequests);
    test::Wait(10);
    EXPECT_EQ(Devices()[1], "Car Kit=Connect Success.");
    EXPECT_EQ(Header(), "2 bluetooth devices(Connecting with Car Kit):");
}

TEST_F(BluetoothMenu, ARefusedConnectionIsReported)
{
    test::Set(sim::REPLY_FAILURE, 1);
    Open("CDlgBluetoothMenu");
    Select("Car Kit");
    Keys("OK");
    Settle();
    EXPECT_EQ(Devices()[1], "Car Kit=Connect failed.");
    EXPECT_EQ(Device(CAR_KIT).state, BT_DEVICE_PAIRED);
}

TEST_F(BluetoothMenu, ANameIsPutInTheHeaderAsItIs)
{
    test::Set("Bluetooth.Device.2.Name", "Kit %1 %2");
    test::Set("Bluetooth.Device.2.State", BT_DEVICE_CONNECTED);
    Open("CDlgBluetoothMenu");
    EXPECT_EQ(Header(), "2 bluetooth devices(Connecting with Kit %1 %2):");
}

TEST_F(BluetoothMenu, SwitchingOnScansOnceTheAdapterIsUp)
{
    test::Set("Bluetooth.Enable", 0);
    Open("CDlgBluetoothMenu");
    EXPECT_EQ(Rows(), QStringList({"My Device Information=", "Bluetooth=Off"}));
    EXPECT_EQ(Screen().softkeys, QStringList({"", "", "", ""}));
    Select("Bluetooth");
    Keys("Left");
    Settle();
    EXPECT_EQ(Rows().value(1), "Bluetooth=On");
    EXPECT_EQ(Header(), "5 bluetooth devices:");
    EXPECT_EQ(sim::Store().GetInt("Bluetooth.Enable"), 1);

    Keys("Right");
    EXPECT_EQ(Rows(), QStringList({"My Device Information=", "Bluetooth=Off"}));
    EXPECT_EQ(sim::Store().GetInt("Bluetooth.Enable"), 0);
}

TEST_F(BluetoothMenu, WithoutAnAdapterBluetoothStaysOffAndSaysSoOnce)
{
    test::Set("Sim.Bluetooth.Adapter", 0);
    Open("CDlgBluetoothMenu");
    EXPECT_EQ(Rows(), QStringList({"My Device Information=", "Bluetooth=Off"}));
    EXPECT_EQ(sim::Store().GetInt("Bluetooth.Enable"), 0);

    Select("Bluetooth");
    Keys("Left");
    EXPECT_EQ(Popup(), "No found bluetooth adapter.");
    Keys("OK");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Rows().value(1), "Bluetooth=Off");

    Keys("Up OK");
    EXPECT_EQ(Popup(), "No found bluetooth adapter.");
}

TEST_F(BluetoothMenu, LeavingForIdleAtEachStepIsClean)
{
    test::Set(sim::REPLY_DELAY, 60000);
    const QStringList steps = {"F2", "Down Down Down Down OK", "Down Down Down Down Right", "F1"};
    for (const QString& step : steps) {
        SCOPED_TRACE(step.toStdString());
        Open("CDlgBluetoothMenu");
        Keys(step);
        ReturnToIdle();
        EXPECT_EQ(Screen().window, "CDlgIdleScreen");
        test::Do(sim::FinishRequests);
        test::Wait(10);
        EXPECT_EQ(Popup(), "");
    }
}

TEST_F(BluetoothMenu, MovingTheFirstDeviceUpOrDecliningDeleteAllChangesNothing)
{
    Open("CDlgBluetoothMenu");
    Select("Office Headset");
    ChooseMore(MOVE_UP);
    Settle();
    EXPECT_EQ(Devices(), QStringList({"Office Headset=", "Car Kit="}));
    EXPECT_EQ(SelectedLabel(), "Office Headset");

    ChooseMore(MOVE_DOWN);
    Settle();
    EXPECT_EQ(Devices(), QStringList({"Car Kit=", "Office Headset="}));
    EXPECT_EQ(SelectedLabel(), "Office Headset");

    Keys("F1");
    ASSERT_EQ(Popup(), "Delete all item?");
    Keys("F1");
    EXPECT_EQ(Devices(), QStringList({"Car Kit=", "Office Headset="}));
    EXPECT_EQ(Screen().softkeys.value(0), "Delete All");
}

TEST_F(BluetoothMenu, AMoveThatCannotBeStoredSaysSo)
{
    Open("CDlgBluetoothMenu");
    Select("Car Kit");
    const test::FailingWrites failing("Bluetooth.Device");
    ChooseMore(MOVE_UP);
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    Settle();
    EXPECT_EQ(Devices(), QStringList({"Office Headset=", "Car Kit="}));
    EXPECT_EQ(SelectedLabel(), "Car Kit");
}

TEST_F(BluetoothMenu, ADeleteThatCannotBeStoredSaysSoAndKeepsTheList)
{
    const QStringList shown = {"My Device Information=", "Bluetooth=On",
                               "2 bluetooth devices:=", "Office Headset=", "Car Kit="};
    const std::pair<const char*, std::function<void()>> deletions[] = {
        {"Delete all item?", [] { Keys("F1"); }},
        {"Delete seleted item?",
         [] {
             Select("Car Kit");
             ChooseMore(DELETE);
         }},
    };
    for (const auto& [question, startDeleting] : deletions) {
        Open("CDlgBluetoothMenu");
        const test::FailingWrites failing("Bluetooth.Device");
        startDeleting();
        ASSERT_EQ(Popup(), question);
        Keys("F4");
        EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
        Keys("OK");
        Settle();
        EXPECT_EQ(Rows(), shown);
        EXPECT_EQ(Screen().softkeys, QStringList({"Delete All", "Scan", "", ""}));
        EXPECT_EQ(Device(CAR_KIT).state, BT_DEVICE_PAIRED);
        Keys("Cancel");
    }
}

TEST_F(BluetoothMenu, AFailureSaysSoAndTheListShowsWhatIsTrue)
{
    const QStringList known = {"My Device Information=", "Bluetooth=On",
                               "2 bluetooth devices:=", "Office Headset=", "Car Kit="};
    {
        SCOPED_TRACE("a scan that cannot start");
        Open("CDlgBluetoothMenu");
        const test::FailingRequests failing("Bluetooth.Scan");
        Keys("F2");
        EXPECT_EQ(Popup(), "Scan Failed.");
        EXPECT_EQ(Rows(), known);
        Keys("OK");
        EXPECT_EQ(Screen().softkeys, QStringList({"Delete All", "Scan", "", ""}));
        Keys("Home");
    }
    {
        SCOPED_TRACE("devices that cannot be read");
        const test::FailingReads failing("Bluetooth.Device");
        Open("CDlgBluetoothMenu");
        EXPECT_EQ(Rows(), QStringList({"My Device Information=", "Bluetooth=On", "Load Failed!="}));
        Keys("Home");
    }
    // Once they can be read again, the devices are all there: none was forgotten for not being listed.
    Open("CDlgBluetoothMenu");
    EXPECT_EQ(Rows(), known);
}

TEST_F(BluetoothMenu, AnAdapterThatCannotPowerUpLeavesBluetoothOff)
{
    test::Set("Bluetooth.Enable", 0);
    Open("CDlgBluetoothMenu");
    const test::FailingRequests failing("Bluetooth.PowerOn");
    Select("Bluetooth");
    Keys("Left");
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    Settle();
    EXPECT_EQ(Rows(), QStringList({"My Device Information=", "Bluetooth=Off"}));
    EXPECT_EQ(sim::Store().GetInt("Bluetooth.Enable"), 0);
    EXPECT_FALSE(Bluetooth_SetEnable(true));
    EXPECT_FALSE(Bluetooth_IsEnable());
}

// A page or box that a message of the service opens closes the box that is open first, so that no answer given in that
// box goes to a page that is covered meanwhile.
TEST_F(BluetoothMenu, WhatAMessageOpensClosesTheOpenBoxFirst)
{
    const std::pair<const char*, const char*> boxes[] = {{"Right", "More"}, {"F1", "Delete all item?"}};
    for (const auto& [keys, question] : boxes) {
        SCOPED_TRACE(question);
        Open("CDlgBluetoothMenu");
        Select("Car Kit");
        Keys(keys);
        ASSERT_EQ(Popup(), question);
        test::Do([] { sim::PostMessage(BLUETOOTH_MSG_REQ_PIN, 0, 0, QByteArray(CAR_KIT)); });
        test::Wait(10);
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(Page(), "CDlgAskPassword");
        Keys("Cancel");
        EXPECT_EQ(Page(), "CDlgBluetoothMenu");
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(Devices(), QStringList({"Office Headset=", "Car Kit="}));
        Keys("Home");
    }

    // The box's choices work as ever afterwards.
    Open("CDlgBluetoothMenu");
    Select("Car Kit");
    ChooseMore(DELETE);
    EXPECT_EQ(Popup(), "Delete seleted item?");
    Keys("F4");
    EXPECT_EQ(Devices(), QStringList({"Office Headset="}));

    // An adapter that is up starts a scan, whose box also comes alone.
    test::Set(sim::REPLY_DELAY, 60000);
    Keys("F1");
    ASSERT_EQ(Popup(), "Delete all item?");
    test::Do([] { sim::PostMessage(BLUETOOTH_MSG_POWER_ON); });
    test::Wait(10);
    EXPECT_EQ(Popup(), "Scaning...");
    EXPECT_EQ(MsgBox_GetPopupBoxCount(), 1);
}

// The note keeps its place but ends before the "more" button, which stands at a distance from the row's end, in rows of
// any width. German notes are long.
TEST_F(BluetoothMenu, ANoteEndsBeforeTheMoreButton)
{
    constexpr int BUTTON_INSET = 51; // from the row's width to the button's left edge
    test::Set("LanguageGuiLang", "German");
    test::Set(sim::REPLY_FAILURE, 1);
    Restart();
    Open("CDlgBluetoothMenu");
    Select("Car Kit");
    Keys("OK");
    Settle();
    CSettingBluetoothItem* row = nullptr;
    for (auto* item : UIManager_GetTopWindow()->findChildren<CSettingBluetoothItem*>()) {
        if (item->isVisible() && item->GetDevice().address == CAR_KIT)
            row = item;
    }
    ASSERT_TRUE(row);
    const std::string note = row->GetDevice().note;
    ASSERT_EQ(ParseLangText(row->GetNoteText()), "Verbindung fehlgeschlagen.");

    for (const int width : {row->width(), 440, 640}) {
        SCOPED_TRACE(width);
        row->resize(width, row->height());
        const QRect button(width - BUTTON_INSET, 0, BUTTON_INSET, row->height());
        const QImage withNote = row->grab(button).toImage();
        row->SetNote({});
        const QImage without = row->grab(button).toImage();
        row->SetNote(note);
        EXPECT_EQ(withNote, without);
    }
}

// A connection shows in the header and on its device's row only while it lasts, however it ends.
TEST_F(BluetoothMenu, AConnectionIsShownNoLongerThanItLasts)
{
    const struct
    {
        const char* how;
        std::function<void()> end;
    } endings[] = {
        {"Bluetooth switched off and on",
         [] {
             Select("Bluetooth");
             Keys("Right");
             Keys("Left");
             Settle();
         }},
        // The shell's Save lists the devices at once, before the adapter is up and scans.
        {"Bluetooth switched off and on, and saved",
         [] {
             test::Set(sim::REPLY_DELAY, 60000);
             Select("Bluetooth");
             Keys("Right");
             Keys("Left");
             test::Do([] { sim::TopPage()->OnAction("Save"); });
         }},
        {"disconnected by the user",
         [] {
             Select("Car Kit");
             Keys("OK");
             Settle();
         }},
        {"lost by the device",
         [] {
             test::Set("Bluetooth.Device.2.State", BT_DEVICE_PAIRED);
             test::Do([] { sim::PostMessage(BLUETOOTH_MSG_STATE_CHANGE, BT_RESULT_LIST_CHANGED); });
             Settle();
         }},
    };
    for (const auto& ending : endings) {
        test::Set("Bluetooth.Device.2.State", BT_DEVICE_CONNECTED);
        Open("CDlgBluetoothMenu");
        ASSERT_EQ(Header(), "2 bluetooth devices(Connecting with Car Kit):") << ending.how;
        ASSERT_TRUE(Devices().contains("Car Kit=Connect Success.")) << ending.how;
        ending.end();
        test::Wait(10);
        EXPECT_EQ(Device(CAR_KIT).state, BT_DEVICE_PAIRED) << ending.how;
        EXPECT_FALSE(Header().contains("Connecting with")) << ending.how << ": " << Header().toStdString();
        EXPECT_FALSE(Devices().contains("Car Kit=Connect Success.")) << ending.how;
        test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
        Keys("Home");
        test::ResetServices();
    }
}

// Of the states of a paired device, only a standing connection is named in the header and on the device's row.
TEST_F(BluetoothMenu, OnlyAConnectedDeviceIsShownAsConnected)
{
    for (const int state : {BT_DEVICE_PAIRED, BT_DEVICE_CONNECTED, BT_DEVICE_CONNECTING, BT_DEVICE_DISCONNECTING}) {
        test::Set("Bluetooth.Device.2.State", state);
        Open("CDlgBluetoothMenu");
        const bool connected = state == BT_DEVICE_CONNECTED;
        EXPECT_EQ(Header(), connected ? "2 bluetooth devices(Connecting with Car Kit):" : "2 bluetooth devices:")
            << state;
        EXPECT_EQ(Devices().contains("Car Kit=Connect Success."), connected) << state;
        Keys("Home");
    }
}

// A note stays on the row of a connected device and leaves every other row after two seconds, in every state that a
// paired device can be in, and on a found one.
TEST_F(BluetoothMenu, ANoteStaysOnlyOnAConnectedDevice)
{
    const std::pair<const char*, int> cases[] = {{"Car Kit", BT_DEVICE_PAIRED},
                                                 {"Car Kit", BT_DEVICE_CONNECTING},
                                                 {"Car Kit", BT_DEVICE_DISCONNECTING},
                                                 {"Car Kit", BT_DEVICE_CONNECTED},
                                                 {"Meeting Speaker", BT_DEVICE_FOUND}};
    for (const auto& [name, state] : cases) {
        SCOPED_TRACE(state);
        test::ResetServices();
        test::Set("Bluetooth.Device.2.State", state == BT_DEVICE_FOUND ? BT_DEVICE_PAIRED : state);
        Open("CDlgBluetoothMenu");
        if (state == BT_DEVICE_FOUND) {
            Keys("F2");
            Settle();
        }
        test::Set(sim::REPLY_DELAY, 60000);
        Select(name);
        Keys("OK");
        const QString note = state == BT_DEVICE_CONNECTED ? "Disconnecting.." : "Connecting..";
        const auto row = [name = QString(name)] {
            const QStringList devices = Devices();
            const auto found = std::find_if(devices.begin(), devices.end(),
                                            [&](const QString& device) { return device.startsWith(name + '='); });
            return found == devices.end() ? QString() : *found;
        };
        EXPECT_EQ(row(), name + ('=' + note));
        test::Wait(2500);
        EXPECT_EQ(row(), name + ('=' + (state == BT_DEVICE_CONNECTED ? note : QString())));
        Keys("Home");
    }
}

// The softkeys follow the list: Delete All only over a list with a device in it, Scan while Bluetooth is on.
TEST_F(BluetoothMenu, DeleteAllIsOfferedOnlyOverDevices)
{
    const QStringList withDevices = {"Delete All", "Scan", "", ""};
    const QStringList without = {"Scan", "", "", ""}; // A blank softkey takes no place.
    const auto press = [](const QString& softkey) {
        const int index = static_cast<int>(Screen().softkeys.indexOf(softkey));
        ASSERT_GE(index, 0) << softkey.toStdString();
        Keys(QString("F%1").arg(index + 1));
    };
    const struct
    {
        const char* change;
        std::function<void()> make;
        QStringList softkeys;
    } steps[] = {
        {"opened with two paired devices", [] { Open("CDlgBluetoothMenu"); }, withDevices},
        {"one deleted",
         [] {
             Select("Car Kit");
             ChooseMore(DELETE);
             Keys("F4");
         },
         withDevices},
        {"the last one deleted",
         [] {
             Select("Office Headset");
             ChooseMore(DELETE);
             Keys("F4");
         },
         without},
        {"devices found",
         [&] {
             press("Scan");
             Settle();
         },
         withDevices},
        {"all deleted",
         [&] {
             press("Delete All");
             Keys("F4");
         },
         without},
        {"devices found again",
         [&] {
             press("Scan");
             Settle();
         },
         withDevices},
        {"Bluetooth switched off",
         [] {
             Select("Bluetooth");
             Keys("Right");
         },
         {"", "", "", ""}},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(Screen().softkeys, step.softkeys) << step.change << ": " << Rows().join(", ").toStdString();
    }
}
