// The shell's Bluetooth service: the adapter, the devices it knows, pairing and connections. Whatever takes time is
// answered later, as a message on the queue.
#pragma once

#include <list>
#include <string>

// A device's state. Only these four mark a paired device.
enum BLUETOOTH_DEVICE_STATE : int {
    BT_DEVICE_FOUND = 1,
    BT_DEVICE_PAIRED = 3,
    BT_DEVICE_CONNECTED = 4,
    BT_DEVICE_CONNECTING = 5,
    BT_DEVICE_DISCONNECTING = 6,
};

inline bool IsPairedState(int state)
{
    return state >= BT_DEVICE_PAIRED && state <= BT_DEVICE_DISCONNECTING;
}

struct DeviceInfo
{
    std::string name; // UTF-8
    char mac[18] = {};
    int profile = 0;
    int state = 0;
    bool autoConnect = true;
};

// A device asks for its PIN. The extra data, where there is any, is the device's MAC.
constexpr unsigned BLUETOOTH_MSG_REQ_PIN = 2647;
// The result of a request, or a change of the device list; see BLUETOOTH_RESULT. For a result, lParam is non-zero on
// success and the extra data, where there is any, is the device's MAC.
constexpr unsigned BLUETOOTH_MSG_STATE_CHANGE = 2648;
// The adapter has been switched on.
constexpr unsigned BLUETOOTH_MSG_POWER_ON = 2663;

enum BLUETOOTH_RESULT : unsigned { BT_RESULT_LIST_CHANGED = 0, BT_RESULT_CONNECT = 2, BT_RESULT_DISCONNECT = 4 };

// 0 when the phone has no adapter.
int Bluetooth_GetDeviceState();
bool Bluetooth_IsEnable();
// Switching on powers the adapter up, which BLUETOOTH_MSG_POWER_ON then reports. False, and the setting as it was, when
// the setting cannot be stored or the adapter cannot be asked to power up.
bool Bluetooth_SetEnable(bool enable);
// Every known device, in the order in which they are shown.
bool Bluetooth_GetDeviceList(std::list<DeviceInfo>& devices);
bool Bluetooth_GetScanedDeviceList(std::list<DeviceInfo>& devices);
// The devices found appear in the device list. Non-zero when the scan has started.
int Bluetooth_StartScanDevice();
int Bluetooth_StopScanDevice();
// Non-zero when the request was accepted; its result follows.
int Bluetooth_ConnectDevice(const char* mac);
int Bluetooth_DisconnectDevice(const char* mac);
// An empty PIN refuses the pairing.
int Bluetooth_AnswerPin(const char* mac, const char* pin);
// A null MAC forgets every device.
int Bluetooth_DeleteDevice(const char* mac);
// One place up or down among the paired devices.
int Bluetooth_AdjustDevicePos(const char* mac, bool up);
int Bluetooth_SetAutoConnect(const char* mac, bool autoConnect);
bool Bluetooth_GetBluetoothInfoByMac(const char* mac, DeviceInfo& device);
// The phone's own adapter.
bool Bluetooth_GetDeviceInfo(DeviceInfo& adapter);
int Bluetooth_SetDeviceName(const char* name);

// The status bar's note that Bluetooth is off.
constexpr int PHONE_STATUS_BLUETOOTH_OFF = 26;
void CommonUnits_RemoveStatus(int status);
