#include "settings/pages/device/BluetoothNotes.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/frame/MsgBox.h"

void ShowBluetoothMessage(const char* text, int ms)
{
    MsgBox_PopupMessageBox(TranslateText(text), POPUPBOX_WAIT, ms);
}
