// The exported popup functions. Each Popup function returns only when its box has closed, and meanwhile timers, queue
// messages and other boxes go on.
#pragma once

#include "platform/PopupBox.h"

// The button texts are those of OK, Cancel and a third button. An empty one keeps the box's own.
POPUPBOX_RESULT MsgBox_PopupMessageBox(const QString& text, POPUPBOX_TYPE type, int timeMs, const QString& btn1 = {},
                                       const QString& btn2 = {}, const QString& btn3 = {});
// A list of the delegate's rows with row `value` selected. Firing a row, or OK, tells the delegate and confirms.
POPUPBOX_RESULT MsgBox_PopupSelectBox(POPUPBOX_TYPE type, int value, IFrameListDelegate* delegate, const QString& title,
                                      int exitTime, const QString& okText, const QString& cancelText);
// The same, but it stays open until the delegate removes it or the user cancels.
POPUPBOX_RESULT MsgBox_PopupImageBox(int value, IFrameListDelegate* delegate);
POPUPBOX_RESULT MsgBox_PopupTitleMenuBox(IPopupMenuDelegate* delegate, const QPoint& pos);
// The user's choice comes back as one of the POPUPBOX_BT_ results.
POPUPBOX_RESULT MsgBox_PopupBluetoothBox(POPUPBOX_TYPE type, const QString& text, bool autoConnect, int timeMs);

// These three show nothing and give POPUPBOX_NONE while there is no top window.
POPUPBOX_RESULT MsgBox_PopupPasswordBox(const QString& userName);
// Asks for the account's XSI password. The slot takes a QString and runs after the box has closed.
POPUPBOX_RESULT MsgBox_PopupUserPasswordBox(const QString& userName, QObject* receiver, const char* slot,
                                            int accountId);
POPUPBOX_RESULT MsgBox_PopupUnlockBox();

// These two give 1 when they closed something, else 0.
int MsgBox_RemoveTopPopupBox(POPUPBOX_RESULT result);
int MsgBox_RemoveAllPopupBox(POPUPBOX_RESULT result);

CDlgBasePopupBox* MsgBox_GetTopPopupBox();
int MsgBox_GetPopupBoxCount();

// Asks again for the XSI password of DIRECTORY_NETWORK or CALL_LOG_NETWORK, once the caller has returned. Does nothing
// while an earlier retry is pending.
void MsgBox_RetryDirectoryPwd(int kind);
