// The exported popup functions. Each Popup function returns only when its box has closed, and meanwhile timers, queue
// messages and other boxes go on.
#pragma once

#include "platform/PopupBox.h"

class IFrameListDelegate;

// An empty button text keeps the box's own.
POPUPBOX_RESULT MsgBox_PopupMessageBox(const QString& text, POPUPBOX_TYPE type, int timeMs, const QString& btn1 = {},
                                       const QString& btn2 = {}, const QString& btn3 = {});
// A list of the delegate's rows with row `value` selected. Firing a row, or OK, tells the delegate and confirms.
POPUPBOX_RESULT MsgBox_PopupSelectBox(POPUPBOX_TYPE type, int value, IFrameListDelegate* delegate,
                                      const QString& title, int exitTime, const QString& okText,
                                      const QString& cancelText);
POPUPBOX_RESULT MsgBox_PopupUserPasswordBox(const QString& userName, QObject* receiver, const char* slot,
                                            int accountId);
POPUPBOX_RESULT MsgBox_PopupUnlockBox();

// These two give 1 when they closed something, else 0.
int MsgBox_RemoveTopPopupBox(POPUPBOX_RESULT result);
int MsgBox_RemoveAllPopupBox(POPUPBOX_RESULT result);

CDlgBasePopupBox* MsgBox_GetTopPopupBox();
int MsgBox_GetPopupBoxCount();
