// What the shell does for the Bluetooth pages beyond opening them.
#pragma once

namespace sim {

// Opens the detail page of the device selected in the Bluetooth menu in front; nothing without one.
void OpenSelectedBluetoothDevice();

} // namespace sim
