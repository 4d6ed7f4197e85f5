// The shell's popup boxes. The popup manager creates and stacks them; pages use the MsgBox_ functions.
#pragma once

#include <QDialog>

enum POPUPBOX_TYPE : int {
    POPUPBOX_NOTE = 0,    // no buttons
    POPUPBOX_WAIT = 1,    // the user can cancel it
    POPUPBOX_CONFIRM = 2, // OK and Cancel
    POPUPBOX_PASSWORD = 5,
    POPUPBOX_UNLOCK = 6,
    POPUPBOX_BLUETOOTH = 8,
    POPUPBOX_XSI_PASSWORD = 10,
};

enum POPUPBOX_RESULT : int {
    POPUPBOX_NONE = 0, // timed out, or closed by the program
    POPUPBOX_OK = 1,
    POPUPBOX_CANCEL = 2,
    POPUPBOX_OTHER = 4, // the third button
    POPUPBOX_BT_DELETE = 8,
    POPUPBOX_BT_MOVE_UP = 16,
    POPUPBOX_BT_MOVE_DOWN = 32,
    POPUPBOX_BT_AUTO_CONNECT_ON = 64,
    POPUPBOX_BT_AUTO_CONNECT_OFF = 128,
};

// The time of a box that does not close itself.
constexpr int NO_TIMEOUT = -1;

class CDlgBasePopupBox : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    POPUPBOX_TYPE GetType() const { return m_eType; }
    void SetType(POPUPBOX_TYPE type) { m_eType = type; }

    // What the box says, with its translation markers.
    virtual QString GetText() const = 0;
    // The titles of its buttons by softkey position, F1 first.
    virtual QStringList GetButtonTitles() const = 0;

    bool eventFilter(QObject* /*target*/, QEvent* /*event*/) override { return false; }

private:
    POPUPBOX_TYPE m_eType = POPUPBOX_NOTE;
};
