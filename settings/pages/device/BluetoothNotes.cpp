#include "settings/pages/device/BluetoothNotes.h"

#include "settings/pages/common/Notes.h"

void ShowBluetoothMessage(const char* text, int ms)
{
    ShowMessage(text, ms);
}
