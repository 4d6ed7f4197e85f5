#include "settings/pages/common/Notes.h"

#include "UICommon/UIKernel/LanguageHelper.h"

void ShowNote(const QString& text, int ms)
{
    MsgBox_PopupMessageBox(TranslateText(text), POPUPBOX_NOTE, ms);
}

void ShowMessage(const QString& text, int ms)
{
    MsgBox_PopupMessageBox(TranslateText(text), POPUPBOX_WAIT, ms);
}

bool Confirm(const QString& question)
{
    return MsgBox_PopupMessageBox(TranslateText(question), POPUPBOX_CONFIRM, NO_TIMEOUT) == POPUPBOX_OK;
}

bool SaveFailed(int ms)
{
    ShowNote("Save Config Failed, Please Retry!", ms);
    return false;
}

bool LoadFailed()
{
    ShowNote("Load Failed!");
    return false;
}
