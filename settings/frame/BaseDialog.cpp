#include "settings/frame/BaseDialog.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "platform/Keypad.h"
#include "platform/SoftKeyBar.h"
#include "platform/WindowStack.h"

#include <QKeyEvent>

void CSoftKeyBarData::InitData()
{
    shown = true;
    action.clear();
    title.clear();
    slot.clear();
    receiver = nullptr;
}

CBaseDialog::CBaseDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Widget); // Every window is drawn inside the main window.
    InitSoftKeyData();
}

void CBaseDialog::InitSoftKeyData()
{
    CSoftKeyBarData key;
    key.slot = "1OnSoftKeyAction(qSoftButton*)";
    key.receiver = this;
    m_vecSoftKey.assign(qSoftKeyBar::BUTTON_COUNT, key);
}

bool CBaseDialog::IsShowDsskey(bool& expanded)
{
    expanded = false;
    return false;
}

bool CBaseDialog::IsShowVolumeBar(int& /*type*/, int& /*minimum*/, int& /*maximum*/, QRect& /*rect*/,
                                  std::string& /*background*/) const
{
    return false;
}

QPixmap CBaseDialog::GetCustomBackGround()
{
    return ThemeImage("Theme1/background_other.png");
}

bool CBaseDialog::AllowKeyPadEventOnKeyLock(int key, bool /*pressed*/)
{
    switch (key) {
    case Qt::Key_F10:
    case Qt::Key_F11:
    case KEY_VOLUME_DOWN:
    case KEY_VOLUME_UP:
    case KEY_HANDSET_UP:
    case KEY_HANDSET_DOWN:
    case Qt::Key_Asterisk:
    case Qt::Key_NumberSign:
        return true;
    default:
        return key >= Qt::Key_0 && key <= Qt::Key_9;
    }
}

void CBaseDialog::OnBackButtonClick()
{
    if (!OnAction("Back") && !UIManager_IsInIdle())
        UIManager_PutPrivateDlg(UIManager_GetTopWindow());
}

void CBaseDialog::OnHomeButtonClick()
{
    UIManager_ReturnToIdle(true);
}

void CBaseDialog::OnSoftKeyAction(qSoftButton* button)
{
    if (button)
        OnAction(button->GetAction());
}

// QDialog would centre the window and move the focus.
void CBaseDialog::setVisible(bool visible)
{
    QWidget::setVisible(visible); // NOLINT(bugprone-parent-virtual-call)
}

// QDialog would hide the window on Escape, behind the window stack's back.
void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

// Hiding or disabling the focused editor must not send the focus, and with it the selection, to another row.
bool CBaseDialog::focusNextPrevChild(bool /*next*/)
{
    return false;
}
