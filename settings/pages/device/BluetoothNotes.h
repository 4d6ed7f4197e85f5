// What the Bluetooth pages share: their messages, which the user can also dismiss, and how a MAC is handed on.
#pragma once

#include "settings/pages/common/Notes.h"

#include <QString>

#include <string>

constexpr int BLUETOOTH_NOTE_MS = NOTE_MS;
constexpr int BLUETOOTH_RESULT_MS = 2000;

// A message box of the kind that the user may cancel, closing itself after the time. The text is English.
void ShowBluetoothMessage(const char* text, int ms = BLUETOOTH_NOTE_MS);

// A MAC as the service takes it.
inline std::string MacText(const QString& mac)
{
    return mac.toStdString();
}
