#include "simulator/shell/Notes.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/frame/MsgBox.h"

namespace {
constexpr int NOTE_MS = 1500;
}

void sim::ShowNote(const QString& text)
{
    MsgBox_PopupMessageBox(text, POPUPBOX_NOTE, NOTE_MS, {}, {}, {});
}

void sim::ShowNotSimulated(const char* part)
{
    ShowNote(TranslateText(part) + ": " + TranslateText("not part of the simulator"));
}
