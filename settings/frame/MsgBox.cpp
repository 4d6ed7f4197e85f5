#include "settings/frame/MsgBox.h"

#include "settings/frame/PopupBoxManager.h"

POPUPBOX_RESULT MsgBox_PopupMessageBox(const QString& text, POPUPBOX_TYPE type, int timeMs, const QString& btn1,
                                       const QString& btn2, const QString& btn3)
{
    return GetPopupBoxManagerInstance()->GetMessageBox(text, type, timeMs, btn1, btn2, btn3);
}

POPUPBOX_RESULT MsgBox_PopupSelectBox(POPUPBOX_TYPE type, int value, IFrameListDelegate* delegate, const QString& title,
                                      int exitTime, const QString& okText, const QString& cancelText)
{
    return GetPopupBoxManagerInstance()->GetSeletBox(type, value, delegate, title, exitTime, okText, cancelText);
}

POPUPBOX_RESULT MsgBox_PopupImageBox(int value, IFrameListDelegate* delegate)
{
    return GetPopupBoxManagerInstance()->GetImageBox(value, delegate);
}

POPUPBOX_RESULT MsgBox_PopupTitleMenuBox(IPopupMenuDelegate* delegate, const QPoint& pos)
{
    return GetPopupBoxManagerInstance()->GetTitlePopupMenuBox(delegate, pos);
}

POPUPBOX_RESULT MsgBox_PopupBluetoothBox(POPUPBOX_TYPE type, const QString& text, bool autoConnect, int timeMs)
{
    return GetPopupBoxManagerInstance()->GetPopupBluetoothBox(type, text, autoConnect, timeMs);
}

POPUPBOX_RESULT MsgBox_PopupPasswordBox(const QString& userName)
{
    return GetPopupBoxManagerInstance()->GetPasswordBox(userName);
}

POPUPBOX_RESULT MsgBox_PopupUserPasswordBox(const QString& userName, QObject* receiver, const char* slot, int accountId)
{
    return GetPopupBoxManagerInstance()->GetUserPasswordBox(userName, receiver, slot, accountId);
}

POPUPBOX_RESULT MsgBox_PopupUnlockBox()
{
    return GetPopupBoxManagerInstance()->GetUnlockBox();
}

int MsgBox_RemoveTopPopupBox(POPUPBOX_RESULT result)
{
    return GetPopupBoxManagerInstance()->RemoveTopPopupBox(result);
}

int MsgBox_RemoveAllPopupBox(POPUPBOX_RESULT result)
{
    return GetPopupBoxManagerInstance()->RemoveAllPopupBox(result);
}

CDlgBasePopupBox* MsgBox_GetTopPopupBox()
{
    return GetPopupBoxManagerInstance()->GetTopPopupBox();
}

int MsgBox_GetPopupBoxCount()
{
    return GetPopupBoxManagerInstance()->GetPopupBoxCount();
}

void MsgBox_RetryDirectoryPwd(int kind)
{
    GetPopupBoxManagerInstance()->RetryDirectoryPwd(kind);
}
