#include "simulator/shell/Input.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "platform/WindowStack.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "simulator/services/KeyGuard.h"
#include "simulator/shell/Focus.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

namespace {

struct KeyName
{
    const char* name;
    int key;
};

// The names that scripts give keys besides the digits and F1 to F16: the phone's, then the keyboard's, whose keys
// take the same road as when they are pressed in the window.
const KeyName KEY_NAMES[] = {
    {"Up", Qt::Key_Up},
    {"Down", Qt::Key_Down},
    {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right},
    {"OK", KEY_OK},
    {"Cancel", KEY_CANCEL},
    {"Home", Qt::Key_Home},
    {"Message", KEY_MESSAGE},
    {"History", KEY_CALL_LOG},
    {"VolumeUp", KEY_VOLUME_UP},
    {"VolumeDown", KEY_VOLUME_DOWN},
    {"Enter", Qt::Key_Enter},
    {"Esc", Qt::Key_Escape},
    {"PgUp", Qt::Key_PageUp},
    {"PgDn", Qt::Key_PageDown},
    {"Backspace", Qt::Key_Backspace},
};

// The keys of a desktop keyboard that stand for phone keys it lacks.
const std::map<int, int> DESKTOP_KEYS = {
    {Qt::Key_Escape, KEY_CANCEL},    {Qt::Key_Enter, KEY_OK},   {Qt::Key_PageDown, KEY_VOLUME_DOWN},
    {Qt::Key_PageUp, KEY_VOLUME_UP}, {Qt::Key_F8, KEY_MESSAGE},
};

constexpr int LAST_FUNCTION_KEY = 16;

// Never destroyed: a hook may be removed while the process exits.
std::vector<KeyPadHookProc>& Hooks()
{
    static auto* hooks = new std::vector<KeyPadHookProc>;
    return *hooks;
}

bool IsModifier(int key)
{
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R;
}

void AskToUnlock()
{
    if (MsgBox_PopupUnlockBox() == POPUPBOX_OK && !sim::SetKeypadLocked(false))
        app_log(LOG_SHELL, LEVEL_WARNING, "The keypad could not be unlocked\n");
}

// The focus widget of the top box or window.
QWidget* KeyTarget()
{
    QWidget* owner = MsgBox_GetTopPopupBox();
    if (!owner) {
        owner = UIManager_GetTopWindow();
        sim::RestoreFocus();
    }
    return owner && owner->focusWidget() ? owner->focusWidget() : owner;
}

// What the shell does with a key that neither the main window nor the top window wanted.
void DeliverKey(QWidget* target, QKeyEvent& event)
{
    const bool pressed = event.type() == QEvent::KeyPress;
    if (event.key() == Qt::Key_Backspace) {
        if (pressed)
            qOnBackspaceClicked(target->window());
    } else if (event.key() == Qt::Key_Home) {
        if (pressed)
            UIManager_GetTopWindow()->OnHomeButtonClick();
    } else if (!GetMainWndInstance()->ProcessVolumeBarKeyEvent(event.key(), pressed)) {
        QCoreApplication::sendEvent(target, &event);
    }
}

void RouteKey(const QKeyEvent& desktopEvent)
{
    const auto mapped = DESKTOP_KEYS.find(desktopEvent.key());
    const int key = mapped == DESKTOP_KEYS.end() ? desktopEvent.key() : mapped->second;
    const bool pressed = desktopEvent.type() == QEvent::KeyPress;
    if (IsModifier(key))
        return;

    const std::vector<KeyPadHookProc> hooks = Hooks();
    if (std::any_of(hooks.begin(), hooks.end(), [&](KeyPadHookProc hook) { return hook(key, pressed); }))
        return;
    const bool boxOpen = MsgBox_GetPopupBoxCount() > 0;
    if (!boxOpen && keyGuard_IsLock() && MainWndKeypadHook(key, pressed)) {
        if (pressed)
            AskToUnlock();
        return;
    }

    QKeyEvent event(desktopEvent.type(), key, Qt::NoModifier, key < Qt::Key_Escape ? desktopEvent.text() : QString(),
                    desktopEvent.isAutoRepeat());
    const QPointer<QWidget> target = KeyTarget();
    if (target && (boxOpen || !GetMainWndInstance()->eventFilter(target, &event)) && target)
        DeliverKey(target, event);
}

// True when the touch must not reach the widget under it.
bool RouteTouch(QMouseEvent& event)
{
    CMainWnd* mainWnd = GetMainWndInstance();
    CBaseDialog* top = UIManager_GetTopWindow();
    const bool pressed = event.type() == QEvent::MouseButtonPress;
    if (event.button() != Qt::LeftButton)
        return true;
    if (pressed && top && MsgBox_GetPopupBoxCount() == 0 && keyGuard_IsLock() &&
        !top->AllowMouseEventOnKeyLock(MOUSE_EVENT_PRESS, event.x(), event.y())) {
        AskToUnlock();
        return true;
    }
    QWidget* target = mainWnd->childAt(event.pos());
    return mainWnd->eventFilter(target ? target : mainWnd, &event);
}

class InputRouter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*window*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            RouteKey(*static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            m_bTouchTaken = RouteTouch(*static_cast<QMouseEvent*>(event));
            return m_bTouchTaken;
        case QEvent::MouseButtonDblClick: // It follows the press that caused it, and shares its fate.
            return m_bTouchTaken;
        default:
            return false;
        }
    }

private:
    bool m_bTouchTaken = false;
};

} // namespace

void sim::StartInputRouting()
{
    QWindow* window = GetMainWndInstance()->windowHandle();
    window->installEventFilter(new InputRouter(window));
}

std::optional<int> sim::KeyByName(const QString& name)
{
    if (name.size() == 1 && QString("0123456789*#").contains(name))
        return name.at(0).unicode();
    const bool function = name.startsWith('F', Qt::CaseInsensitive) && !name.midRef(1).startsWith('0');
    if (const int number = function ? name.midRef(1).toInt() : 0; number > 0 && number <= LAST_FUNCTION_KEY)
        return Qt::Key_F1 + number - 1;
    for (const KeyName& key : KEY_NAMES) {
        if (name.compare(QLatin1String(key.name), Qt::CaseInsensitive) == 0)
            return key.key;
    }
    return std::nullopt;
}

QString sim::KeyNames()
{
    QString names = "0-9 * # F1-F" + QString::number(LAST_FUNCTION_KEY);
    for (const KeyName& key : KEY_NAMES)
        names += ' ' + QLatin1String(key.name);
    return names;
}

void sim::SendKey(int key, bool pressed)
{
    QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier,
                    key < Qt::Key_Escape ? QString(QChar(key)) : QString());
    QCoreApplication::sendEvent(GetMainWndInstance()->windowHandle(), &event);
}

void sim::SendTouch(const QPoint& position, bool pressed)
{
    CMainWnd* mainWnd = GetMainWndInstance();
    QMouseEvent event(pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, position, position,
                      mainWnd->mapToGlobal(position), Qt::LeftButton, pressed ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(mainWnd->windowHandle(), &event);
}

bool sim::TypeText(const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(KeyTarget());
    QAccessibleInterface* field = edit ? QAccessible::queryAccessibleInterface(edit) : nullptr;
    if (!field)
        return false;
    qReturnEdit(edit); // A pending character would otherwise land in the new text.
    field->setText(QAccessible::Value, text);
    return true;
}

void inputHook_RegisterKeyPadHookProc(KeyPadHookProc hook)
{
    Hooks().push_back(hook);
}

void inputHook_UnRegisterKeyPadHookProc(KeyPadHookProc hook)
{
    Hooks().erase(std::remove(Hooks().begin(), Hooks().end(), hook), Hooks().end());
}
