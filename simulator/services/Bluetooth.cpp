// The simulated adapter and the devices around the phone. Paired devices are kept in the settings, so that they are
// there after a restart; found ones are kept there too until they are deleted. Everything that a real device would
// take time for is answered through the queue after the configured reply delay.
#include "platform/Bluetooth.h"

#include "platform/Log.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/services/Record.h"
#include "simulator/services/Requests.h"
#include "simulator/services/Reset.h"
#include "simulator/services/SettingsStore.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr char ENABLED[] = "Bluetooth.Enable";
constexpr char ADAPTER_PRESENT[] = "Sim.Bluetooth.Adapter";

// An entry of the stored device list. The adapter's own record borrows the type too, but maps just
// the name and the MAC.
struct KnownDevice
{
    std::string name;
    std::string mac;
    int state = BT_DEVICE_FOUND;
    bool autoConnect = true;
};

// A device that a scan can come across. Its PIN stays here and is looked up by MAC, so it is never
// copied into the known devices.
struct NearbyDevice
{
    std::string name;
    std::string mac;
    std::string pin;
};

using KnownDevices = std::vector<KnownDevice>;

const sim::Record<KnownDevice> ADAPTER("Bluetooth", {{"Name", &KnownDevice::name}, {"Mac", &KnownDevice::mac}});

const sim::RecordList<KnownDevices> DEVICES("Bluetooth.Device", {{"Name", &KnownDevice::name},
                                                                 {"Mac", &KnownDevice::mac},
                                                                 {"State", &KnownDevice::state},
                                                                 {"AutoConnect", &KnownDevice::autoConnect}});
const sim::RecordList<std::vector<NearbyDevice>> NEARBY("Sim.Bluetooth.Nearby", {{"Name", &NearbyDevice::name},
                                                                                 {"Mac", &NearbyDevice::mac},
                                                                                 {"Pin", &NearbyDevice::pin}});

// The device that has asked for its PIN and waits for the answer.
std::string g_pinAsker;

const sim::ResetHook g_reset([] { g_pinAsker.clear(); });

bool HasAdapter()
{
    return sim::Store().GetInt(ADAPTER_PRESENT) != 0;
}

bool IsOn()
{
    // The switch can be stored as on while no adapter is present, so both have to be checked.
    return HasAdapter() && Bluetooth_IsEnable();
}

std::string MacOf(const char* mac)
{
    return mac ? mac : "";
}

KnownDevices::iterator Find(KnownDevices& devices, const std::string& mac)
{
    return std::find_if(devices.begin(), devices.end(), [&](const KnownDevice& device) { return device.mac == mac; });
}

// What the device asks for when it is paired; empty for none.
std::string PinOf(const std::string& mac)
{
    // A known device that is not in the nearby list gives an empty PIN too, and is therefore
    // connected without asking.
    for (const NearbyDevice& device : NEARBY.Get()) {
        if (device.mac == mac)
            return device.pin;
    }
    return {};
}

void PostResult(BLUETOOTH_RESULT kind, bool ok, const std::string& mac)
{
    sim::PostMessage(BLUETOOTH_MSG_STATE_CHANGE, kind, ok ? 1 : 0, QByteArray::fromStdString(mac));
}

// Changes the stored list. False when it could not be read or written.
template <typename Change>
bool Update(Change change)
{
    // The chain stops at the first failure: a change that returns false is not written, so callers
    // can give up halfway without leaving a partial edit in the store.
    KnownDevices devices;
    return DEVICES.Read(devices) && change(devices) && DEVICES.Write(devices);
}

// Only one device is connected at a time.
void FinishConnect(const std::string& mac, bool ok)
{
    // The power state is checked again because the reply comes later than the request, and the
    // adapter may have gone meanwhile. A device deleted in between also turns the result into a
    // failure.
    ok = ok && IsOn() && Update([&](KnownDevices& devices) {
             const auto device = Find(devices, mac);
             if (device == devices.end())
                 return false;
             // The old connection is demoted before the new one is set, so a device that was
             // already connected still ends up connected. With A connected and B found, connecting
             // B leaves A paired and B connected.
             for (KnownDevice& other : devices) {
                 if (other.state == BT_DEVICE_CONNECTED)
                     other.state = BT_DEVICE_PAIRED;
             }
             device->state = BT_DEVICE_CONNECTED;
             return true;
         });
    app_log(LOG_SHELL, LEVEL_TRACE, "Bluetooth: connecting %s %s\n", mac.c_str(), ok ? "succeeded" : "failed");
    PostResult(BT_RESULT_CONNECT, ok, mac);
}

void FinishDisconnect(const std::string& mac, bool ok)
{
    ok = ok && Update([&](KnownDevices& devices) {
             const auto device = Find(devices, mac);
             if (device == devices.end())
                 return false;
             device->state = BT_DEVICE_PAIRED;
             return true;
         });
    PostResult(BT_RESULT_DISCONNECT, ok, mac);
}

// Adds the devices around the phone that it does not know yet.
void FinishScan(int failureCode)
{
    // A device whose MAC is already known is skipped, which keeps its stored name, state and
    // place. Each addition is visible to the next search, so a MAC listed twice nearby is added
    // once.
    if (failureCode == 0 && IsOn()) {
        const bool stored = Update([](KnownDevices& devices) {
            for (const NearbyDevice& nearby : NEARBY.Get()) {
                if (Find(devices, nearby.mac) == devices.end())
                    devices.push_back({nearby.name, nearby.mac, BT_DEVICE_FOUND, false});
            }
            return true;
        });
        if (!stored)
            app_log(LOG_SHELL, LEVEL_WARNING, "Bluetooth: the devices found could not be stored\n");
    }
    // Sent after a failed scan as well, so whoever waits for the end of the scan always hears of
    // it.
    sim::PostMessage(BLUETOOTH_MSG_STATE_CHANGE, BT_RESULT_LIST_CHANGED);
}

void Fill(const KnownDevice& known, DeviceInfo& device)
{
    device.name = known.name;
    // std::string::copy adds no terminator. Zeroing the array and copying at most one character
    // less than its size keeps the text terminated, and a longer MAC is cut off.
    std::memset(device.mac, 0, sizeof device.mac);
    known.mac.copy(device.mac, sizeof device.mac - 1);
    device.state = known.state;
    device.autoConnect = known.autoConnect;
}

bool ListDevices(std::list<DeviceInfo>& devices, bool foundOnly)
{
    KnownDevices known;
    // The caller's list is cleared only after a successful read, so it keeps its old contents on
    // failure.
    if (!DEVICES.Read(known))
        return false;
    devices.clear();
    for (const KnownDevice& device : known) {
        if (!foundOnly || !IsPairedState(device.state))
            Fill(device, devices.emplace_back());
    }
    return true;
}

} // namespace

int Bluetooth_GetDeviceState()
{
    return HasAdapter() ? 1 : 0;
}

bool Bluetooth_IsEnable()
{
    return sim::Store().GetInt(ENABLED) != 0;
}

// Switching on asks for power first and stores the setting second; a failed write takes the power
// request back. Without an adapter the setting is still stored, but no power-on message follows.
// Switching off ends pending requests and connections, even when the switch was off already.
bool Bluetooth_SetEnable(bool enable)
{
    // An adapter that cannot be asked to power up leaves the switch as it was.
    const bool powering = enable && HasAdapter();
    if (powering && !sim::StartRequest("Bluetooth.PowerOn", [](int) {
            if (IsOn())
                sim::PostMessage(BLUETOOTH_MSG_POWER_ON);
        }))
        return false;
    // The store is written only when the value really changes.
    if (Bluetooth_IsEnable() != enable && !sim::Store().SetInt(ENABLED, enable ? 1 : 0)) {
        if (powering)
            sim::CancelRequests("Bluetooth.PowerOn");
        return false;
    }
    if (enable)
        return true;
    sim::CancelRequests("Bluetooth");
    g_pinAsker.clear();
    // Connected devices drop to paired rather than being forgotten. The switch is already stored
    // as off here, so a failure is merely logged and the call still succeeds.
    const bool disconnected = Update([](KnownDevices& devices) {
        for (KnownDevice& device : devices) {
            if (device.state == BT_DEVICE_CONNECTED)
                device.state = BT_DEVICE_PAIRED;
        }
        return true;
    });
    if (!disconnected)
        app_log(LOG_SHELL, LEVEL_WARNING, "Bluetooth: the devices could not be marked as disconnected\n");
    return true;
}

bool Bluetooth_GetDeviceList(std::list<DeviceInfo>& devices)
{
    return ListDevices(devices, false);
}

bool Bluetooth_GetScanedDeviceList(std::list<DeviceInfo>& devices)
{
    return ListDevices(devices, true);
}

int Bluetooth_StartScanDevice()
{
    return IsOn() && sim::StartRequest("Bluetooth.Scan", FinishScan) ? 1 : 0;
}

int Bluetooth_StopScanDevice()
{
    // With no scan under way there is nothing to end, so no message is posted and the result is 0.
    if (!sim::IsRequestPending("Bluetooth.Scan"))
        return 0;
    sim::CancelRequests("Bluetooth.Scan");
    sim::PostMessage(BLUETOOTH_MSG_STATE_CHANGE, BT_RESULT_LIST_CHANGED);
    return 1;
}

// Starts one of two paths. An unpaired device with a PIN is asked for it first: the reply posts
// the PIN request, and Bluetooth_AnswerPin carries on from there. Any other known device goes
// straight to FinishConnect. The return value says only whether the request was started; the
// outcome arrives as a message.
int Bluetooth_ConnectDevice(const char* mac)
{
    DeviceInfo device;
    const std::string address = MacOf(mac);
    if (!IsOn() || !Bluetooth_GetBluetoothInfoByMac(mac, device))
        return 0;

    if (!IsPairedState(device.state) && !PinOf(address).empty())
        return sim::StartRequest("Bluetooth.Pair", [address](int failureCode) {
            if (failureCode != 0) {
                PostResult(BT_RESULT_CONNECT, false, address);
                return;
            }
            // Only one device can wait at a time, so a later request for a PIN takes the place of
            // an earlier one.
            g_pinAsker = address;
            sim::PostMessage(BLUETOOTH_MSG_REQ_PIN, 0, 0, QByteArray::fromStdString(address));
        });
    return sim::StartRequest("Bluetooth.Connect",
                             [address](int failureCode) { FinishConnect(address, failureCode == 0); });
}

int Bluetooth_DisconnectDevice(const char* mac)
{
    DeviceInfo device;
    const std::string address = MacOf(mac);
    // A null MAC is caught by the lookup, and a device that is not connected is refused without a
    // request.
    if (!IsOn() || !Bluetooth_GetBluetoothInfoByMac(mac, device) || device.state != BT_DEVICE_CONNECTED)
        return 0;
    return sim::StartRequest("Bluetooth.Disconnect",
                             [address](int failureCode) { FinishDisconnect(address, failureCode == 0); });
}

int Bluetooth_AnswerPin(const char* mac, const char* pin)
{
    const std::string address = MacOf(mac);
    // The test for an empty asker matters because a null MAC becomes an empty string, which would
    // otherwise match when nobody is waiting.
    if (g_pinAsker.empty() || address != g_pinAsker)
        return 0;
    // Each PIN request takes one answer. After a wrong PIN the device has to be connected anew
    // before another can be given.
    g_pinAsker.clear();
    const std::string answer = pin ? pin : "";
    // A null or empty PIN counts as declining: the connection is reported as failed at once, and 1
    // says that the answer was accepted.
    if (answer.empty()) {
        PostResult(BT_RESULT_CONNECT, false, address);
        return 1;
    }
    return sim::StartRequest("Bluetooth.Pin", [address, answer](int failureCode) {
        FinishConnect(address, failureCode == 0 && answer == PinOf(address));
    });
}

// A null MAC deletes every device. A MAC that is not in the list removes nothing, yet the call
// succeeds as long as the list can be stored.
int Bluetooth_DeleteDevice(const char* mac)
{
    const std::string address = MacOf(mac);
    const bool deleted = Update([&](KnownDevices& devices) {
        if (!mac)
            devices.clear();
        else
            devices.erase(std::remove_if(devices.begin(), devices.end(),
                                         [&](const KnownDevice& device) { return device.mac == address; }),
                          devices.end());
        return true;
    });
    // A device whose deletion could not be stored still waits for its PIN.
    if (deleted && (!mac || address == g_pinAsker))
        g_pinAsker.clear();
    return deleted;
}

int Bluetooth_AdjustDevicePos(const char* mac, bool up)
{
    const std::string address = MacOf(mac);
    const bool moved = Update([&](KnownDevices& devices) {
        // The move counts paired devices only and steps over found ones in between. With A paired,
        // X found and B paired, moving B up gives B, X, A. The pointers stay valid because the
        // list is not resized here.
        std::vector<KnownDevice*> paired;
        for (KnownDevice& device : devices) {
            if (IsPairedState(device.state))
                paired.push_back(&device);
        }
        const auto place = std::find_if(paired.begin(), paired.end(),
                                        [&](const KnownDevice* device) { return device->mac == address; });
        if (place == paired.end())
            return false;
        // At the top, moving up swaps the device with itself; at the bottom, moving down meets
        // end() and swaps nothing. Both still count as success and post the list change.
        const auto other = up ? (place == paired.begin() ? place : place - 1) : place + 1;
        if (other != paired.end())
            std::swap(**place, **other);
        return true;
    });
    if (moved)
        sim::PostMessage(BLUETOOTH_MSG_STATE_CHANGE, BT_RESULT_LIST_CHANGED);
    return moved ? 1 : 0;
}

int Bluetooth_SetAutoConnect(const char* mac, bool autoConnect)
{
    const std::string address = MacOf(mac);
    // An unknown MAC makes the change return false, so nothing is written and the result is 0.
    return Update([&](KnownDevices& devices) {
        const auto device = Find(devices, address);
        if (device == devices.end())
            return false;
        device->autoConnect = autoConnect;
        return true;
    });
}

bool Bluetooth_GetBluetoothInfoByMac(const char* mac, DeviceInfo& device)
{
    KnownDevices devices;
    // The null test comes before Find, which would build a std::string from the pointer. On
    // failure the output is left untouched.
    if (!mac || !DEVICES.Read(devices))
        return false;
    const auto known = Find(devices, mac);
    if (known == devices.end())
        return false;
    Fill(*known, device);
    return true;
}

bool Bluetooth_GetDeviceInfo(DeviceInfo& adapter)
{
    // Only the name and MAC come from the store; the state and auto-connect flag passed on are the
    // defaults of KnownDevice.
    KnownDevice own;
    if (!ADAPTER.Read(own))
        return false;
    Fill(own, adapter);
    return true;
}

int Bluetooth_SetDeviceName(const char* name)
{
    KnownDevice own;
    if (!name || !ADAPTER.Read(own))
        return 0;
    // The record was read first so that writing the new name puts the stored MAC back unchanged.
    own.name = name;
    return ADAPTER.Write(own) ? 1 : 0;
}

void CommonUnits_RemoveStatus(int status)
{
    app_log(LOG_SHELL, LEVEL_TRACE, "Status %d removed\n", status);
}
