#include "settings/frame/PopupBoxManager.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Config.h"
#include "platform/KeyGuard.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "platform/Menu.h"
#include "platform/SubPage.h"
#include "platform/Telephony.h"
#include "platform/Users.h"
#include "platform/Widgets.h"
#include "platform/WindowStack.h"
#include "settings/frame/BaseDialog.h"
#include "settings/frame/MainWnd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr int RETRY_DELAY_MS = 20;
constexpr int RETRY_NOTE_MS = 2000;
constexpr int RETRY_ACCOUNT = 0;

QWidget* Mask()
{
    return GetMainWndInstance()->GetMaskFrame();
}

std::optional<POPUPBOX_RESULT> ResultOf(POPUPBOX_SIGNAL signal)
{
    switch (signal) {
    case POPUPBOX_SIGNAL_OK:
        return POPUPBOX_OK;
    case POPUPBOX_SIGNAL_CANCEL:
    case POPUPBOX_SIGNAL_CLOSE:
        return POPUPBOX_CANCEL;
    case POPUPBOX_SIGNAL_TIMEOUT:
        return POPUPBOX_NONE;
    case POPUPBOX_SIGNAL_OTHER:
        return POPUPBOX_OTHER;
    }
    return std::nullopt;
}

QString DisplayName(const std::string& userName)
{
    return QString::fromStdString(Setting_GetUserDisplayName(userName));
}

QString PasswordPrompt(const QString& userName)
{
    QString name = DisplayName(userName.toStdString());
    if (name == "admin" || name == "var" || name == "user")
        name = TranslateText(name);
    return TranslateText(name + ' ' + TranslateText("Password"));
}

CDlgXSIPwdBox* CreateXSIPwdBox(int accountId)
{
    auto* box = new CDlgXSIPwdBox(Mask());
    const std::string key = configParser_GetAccountConfigName("AccountBroadsoftXSIUserID", accountId);
    box->SetUserID(QString::fromStdString(configParser_GetConfigString(key)));
    return box;
}

// The page that the user has in front: the current page of a menu window, or the top window itself.
QWidget* PageInFront()
{
    CBaseDialog* top = UIManager_GetTopWindow();
    const auto* menu = qobject_cast<CDlgSubMenu*>(top);
    if (menu && menu->GetCurrentSubPage())
        return menu->GetCurrentSubPage();
    return top;
}

bool IsShown(const QWidget* page)
{
    return page->isVisibleTo(page->window());
}

// Ends a box when the page that it belongs to is hidden or destroyed. A page that is closed or destroyed, and so no
// longer on the window stack, ends it at once, before any more of its code can run. For a page that is only covered
// it waits until the hide has been dealt with, so that an owner that ends its box itself, with a result of its own,
// does so first.
//
// A box that opens while its menu window shows no page comes from a page that is still opening (a read that failed
// as it loads): that page is not in front yet, and a page that the shell shows in that window meanwhile covers it.
// Such a box ends, one event later, once a page is shown there.
class PageTie : public QObject
{
public:
    PageTie(QWidget* page, CDlgBasePopupBox* box) : m_pBox(box)
    {
        if (!page)
            return;
        page->installEventFilter(this);
        connect(page, &QObject::destroyed, this, &PageTie::End);
        if (auto* menu = qobject_cast<CDlgSubMenu*>(page); menu && !menu->GetCurrentSubPage())
            m_pOpening = std::make_unique<PageComing>(menu, [this] { End(); });
    }

    bool eventFilter(QObject* page, QEvent* event) override
    {
        if (event->type() != QEvent::Hide)
            return false;
        if (UIManager_GetPrivateDlg(page->metaObject()->className()) == page)
            QMetaObject::invokeMethod(this, &PageTie::End, Qt::QueuedConnection);
        else
            End();
        return false;
    }

private:
    // Watches every widget that is shown until a page is in front of the menu.
    class PageComing : public QObject
    {
    public:
        PageComing(CDlgSubMenu* menu, std::function<void()> coming) : m_pMenu(menu), m_fnComing(std::move(coming))
        {
            qApp->installEventFilter(this);
        }

        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            if (event->type() == QEvent::Show && m_pMenu && m_pMenu->GetCurrentSubPage() &&
                m_pMenu->GetCurrentSubPage()->isVisible()) {
                qApp->removeEventFilter(this);
                QMetaObject::invokeMethod(this, m_fnComing, Qt::QueuedConnection);
            }
            return false;
        }

    private:
        QPointer<CDlgSubMenu> m_pMenu;
        std::function<void()> m_fnComing;
    };

    void End() { GetPopupBoxManagerInstance()->RemovePopupBox(POPUPBOX_CANCEL, m_pBox); }

    QPointer<CDlgBasePopupBox> m_pBox;
    std::unique_ptr<PageComing> m_pOpening;
};

// Longer than any keypad waits before it repeats a held key. A press that comes later than this after the last one of
// its key, with no release between, is a new press whose release was lost.
constexpr qint64 UNFLAGGED_REPEAT_MS = 1000;

// The box that took the press of a key that is held down, or else the page in front that took it.
struct HeldKey
{
    QPointer<CDlgBasePopupBox> box;
    bool byBox = false; // a box took it, though it may have ended since
    QPointer<QWidget> page;
    QString softkey; // what the softkey of that key did at the press, for a softkey that the page took
    QElapsedTimer lastPress;
};

// The action of the softkey that the key presses, or nothing for a key that is no softkey or one that shows nothing.
QString SoftkeyAction(int key)
{
    if (key < Qt::Key_F1 || key > Qt::Key_F4)
        return {};
    const auto* bar = GetMainWndInstance()->findChild<qSoftKeyBar*>(QString(), Qt::FindDirectChildrenOnly);
    const qSoftButton* button = bar ? bar->GetButton(key - Qt::Key_F1) : nullptr;
    return button && button->isVisible() ? button->GetAction() : QString();
}

std::map<int, HeldKey>& HeldKeys()
{
    static std::map<int, HeldKey> held;
    return held;
}

void RedrawTopWindow()
{
    if (CBaseDialog* window = UIManager_GetTopWindow()) {
        UIManager_UpdateWnd(window);
        GetMainWndInstance()->DisplayIMESoftkey(window->focusWidget());
    }
}

} // namespace

CPopupBoxManager* GetPopupBoxManagerInstance()
{
    static CPopupBoxManager manager;
    return &manager;
}

void ShowWrongXSIPasswordNote(int timeMs)
{
    const QString text = configParser_GetConfigInt("AllowSipAuth") == 1
                             ? TranslateText("XSI access password is wrong !")
                             : TranslateText("Web access password is wrong !");
    GetPopupBoxManagerInstance()->GetMessageBox(text, POPUPBOX_NOTE, timeMs, {}, {}, {});
}

CPopupBoxManager::CPopupBoxManager()
{
    inputHook_RegisterKeyPadHookProc(MessageBoxHookCallbackFun);
}

CPopupBoxManager::~CPopupBoxManager()
{
    inputHook_UnRegisterKeyPadHookProc(MessageBoxHookCallbackFun);
}

// The auto-repeat and the release of a held key reach only what took its press: a box that has opened since never
// takes them, so that a key held on the question it opened does not answer it; the page beneath never takes those
// of a key whose press a box took, so that a key held on a box that closes meanwhile does not go on in the page; and a
// page that has come in front since never takes them, so that a key held on a menu does not go on in the page that it
// opened, where the same key saves; nor does a softkey that means something else since the press, such as "All Off"
// where "All On" was pressed. A press that follows a press of the same key soon after it without a release is a
// repeat too, for a shell that does not flag it.
bool CPopupBoxManager::MessageBoxHookCallbackFun(int key, bool pressed)
{
    CDlgBasePopupBox* box = GetPopupBoxManagerInstance()->GetTopPopupBox();
    std::map<int, HeldKey>& held = HeldKeys();
    const auto found = held.find(key);
    const bool repeat = inputHook_IsAutoRepeat() ||
                        (pressed && found != held.end() && !found->second.lastPress.hasExpired(UNFLAGGED_REPEAT_MS));
    if (pressed && found != held.end())
        found->second.lastPress.start();
    if (pressed && !repeat) {
        HeldKey& taker = held[key];
        taker = {box, box != nullptr, box ? nullptr : PageInFront(), box ? QString() : SoftkeyAction(key), {}};
        taker.lastPress.start();
    } else if (found != held.end()) {
        const HeldKey taker = found->second;
        if (!pressed && !repeat)
            held.erase(found);
        const bool elsewhere = taker.byBox ? !taker.box || taker.box != box
                                           : box != nullptr || taker.page.data() != PageInFront() ||
                                                 (pressed && SoftkeyAction(key) != taker.softkey);
        if (elsewhere) {
            if (!pressed)
                GetMainWndInstance()->OnUserActivity();
            return true;
        }
    }
    if (!box)
        return false;
    if (!pressed)
        GetMainWndInstance()->OnUserActivity();
    return box->OnKeyHook(key, pressed);
}

POPUPBOX_RESULT CPopupBoxManager::GetMessageBox(const QString& text, POPUPBOX_TYPE type, int timeMs,
                                                const QString& btn1, const QString& btn2, const QString& btn3,
                                                QPointer<CDlgBasePopupBox>* opened)
{
    auto* box = new CSPDlgMessageBox(Mask());
    box->SetMessageBoxType(text, type, Mask(), timeMs);
    box->SetBtnName(type, btn1, btn2, btn3);
    if (opened)
        *opened = box;
    return ConnectAndRun(box);
}

POPUPBOX_RESULT CPopupBoxManager::GetSeletBox(POPUPBOX_TYPE type, int value, IFrameListDelegate* delegate,
                                              const QString& title, int exitTime, const QString& okText,
                                              const QString& cancelText)
{
    auto* box = new CDlgSelectPopBox(value, delegate, Mask());
    box->SetTitle(title);
    box->SetType(type);
    box->SetBtnType(type);
    box->SetOkBtnText(okText);
    box->SetCancelBtnText(cancelText);
    box->UpdateWnd();
    box->SetExitTime(exitTime);
    return ConnectAndRun(box);
}

POPUPBOX_RESULT CPopupBoxManager::GetImageBox(int value, IFrameListDelegate* delegate)
{
    auto* box = new CDlgImageSelectPopBox(value, delegate, Mask());
    box->UpdateWnd();
    return Run(box);
}

POPUPBOX_RESULT CPopupBoxManager::GetTitlePopupMenuBox(IPopupMenuDelegate* delegate, const QPoint& pos)
{
    auto* box = new CDlgTitlePopupMenu(Mask(), delegate, pos);
    box->UpdateWnd();
    return ConnectAndRun(box);
}

POPUPBOX_RESULT CPopupBoxManager::GetPopupBluetoothBox(POPUPBOX_TYPE type, const QString& text, bool autoConnect,
                                                       int timeMs)
{
    auto* box = new PopupBluetooth(Mask());
    box->SetAutoConnect(autoConnect);
    box->SetMessageBoxType(text, type, Mask(), timeMs);
    return ConnectAndRun(box);
}

POPUPBOX_RESULT CPopupBoxManager::GetPasswordBox(const QString& userName)
{
    if (!UIManager_GetTopWindow())
        return POPUPBOX_NONE;
    auto* box =
        new CSPDlgPasswordBox(Mask(), {}, PasswordPrompt(userName), TranslateText("Password is wrong!"), {}, userName);
    box->SetType(POPUPBOX_PASSWORD);
    box->SetDefaultIME("abc");
    return ConnectAndRun(box);
}

POPUPBOX_RESULT CPopupBoxManager::GetUserPasswordBox(const QString& /*userName*/, QObject* receiver, const char* slot,
                                                     int accountId, QPointer<CDlgBasePopupBox>* opened)
{
    if (!UIManager_GetTopWindow())
        return POPUPBOX_NONE;
    CDlgXSIPwdBox* box = CreateXSIPwdBox(accountId);
    connect(box, SIGNAL(SubmitPassword(QString)), receiver, slot);
    if (opened)
        *opened = box;
    return ConnectAndRun(box);
}

POPUPBOX_RESULT CPopupBoxManager::GetUnlockBox()
{
    if (!UIManager_GetTopWindow())
        return POPUPBOX_NONE;
    const std::string user = Setting_GetUserNameByUserMode(Setting_GetUserMode());
    auto* box = new CSPDlgPasswordBox(Mask(), TranslateText(DisplayName(user)), TranslateText("Unlock PIN"),
                                      TranslateText("Current PIN is incorrect!"),
                                      QString::fromStdString(keyGuard_GetUnlockPIN()), QString::fromStdString(user));
    box->setObjectName("UnlockBox");
    box->SetType(POPUPBOX_UNLOCK);
    box->SetDefaultIME("123");
    return ConnectAndRun(box);
}

POPUPBOX_RESULT CPopupBoxManager::ConnectAndRun(CDlgBasePopupBox* box)
{
    connect(box, &CDlgBasePopupBox::PopupBoxSignal, this, &CPopupBoxManager::ProcessPopupBoxSingal);
    return Run(box);
}

// A box that ends under another one waits in Popup() until that one has ended too, so only here can it be released.
POPUPBOX_RESULT CPopupBoxManager::Run(CDlgBasePopupBox* box)
{
    const QPointer<QWidget> resuming = m_pResuming;
    const QPointer<QWidget> page = resuming ? resuming.data() : PageInFront();
    m_vecBoxes.push_back(box);
    // For a box that ends itself.
    connect(box, &QDialog::finished, this, [this, box] {
        if (Drop(box) && m_vecBoxes.empty())
            RedrawTopWindow();
    });
    const PageTie tie(page, box);
    const CConfigWriteGroupPause writesGoStraight;
    if (resuming && !IsShown(resuming))
        Close(box, POPUPBOX_CANCEL);
    const auto result = static_cast<POPUPBOX_RESULT>(box->Popup());
    box->Release();
    if (page && !IsShown(page))
        ResumeHidden(page);
    return result;
}

void CPopupBoxManager::ResumeHidden(QWidget* page)
{
    m_pResuming = page;
    QMetaObject::invokeMethod(
        this, [this] { m_pResuming = nullptr; }, Qt::QueuedConnection);
}

bool CPopupBoxManager::Drop(CDlgBasePopupBox* box)
{
    const auto found = std::find(m_vecBoxes.begin(), m_vecBoxes.end(), box);
    if (found == m_vecBoxes.end())
        return false;
    m_vecBoxes.erase(found);
    return true;
}

// However the last box goes, the window beneath gets its focus and softkeys back: no shell does it for the phone.
bool CPopupBoxManager::Close(CDlgBasePopupBox* box, POPUPBOX_RESULT result)
{
    if (!Drop(box))
        return false;
    box->done(result);
    if (m_vecBoxes.empty())
        RedrawTopWindow();
    return true;
}

bool CPopupBoxManager::RemoveTopPopupBox(POPUPBOX_RESULT result)
{
    return UIManager_GetTopWindow() && Close(GetTopPopupBox(), result);
}

bool CPopupBoxManager::RemovePopupBox(POPUPBOX_RESULT result, CDlgBasePopupBox* box)
{
    if (!box)
        return true;
    return box == GetTopPopupBox() ? RemoveTopPopupBox(result) : Close(box, result);
}

bool CPopupBoxManager::RemoveAllPopupBox(POPUPBOX_RESULT result)
{
    if (m_vecBoxes.empty() || !UIManager_GetTopWindow())
        return false;
    while (!m_vecBoxes.empty())
        Close(GetTopPopupBox(), result);
    return true;
}

void CPopupBoxManager::ProcessPopupBoxSingal(POPUPBOX_SIGNAL signal)
{
    app_log(LOG_MAIN_WND, LEVEL_TRACE, "ProcessPopupBoxSingal type is %d.\n", signal);
    auto* box = qobject_cast<CDlgBasePopupBox*>(sender());
    const std::optional<POPUPBOX_RESULT> result = ResultOf(signal);
    const bool closed = result && (box == GetTopPopupBox() || signal == POPUPBOX_SIGNAL_CLOSE) && Close(box, *result);
    if (!closed && m_vecBoxes.empty())
        RedrawTopWindow();
}

void CPopupBoxManager::RetryDirectoryPwd(int kind)
{
    if (m_iRetryKind != NO_RETRY)
        return;
    m_iRetryKind = kind;
    QDataTimer::singleShot(RETRY_DELAY_MS, this, SLOT(PopupRetryPwdBox(const QVariant&)), kind);
}

void CPopupBoxManager::PopupRetryPwdBox(const QVariant& /*kind*/)
{
    ShowWrongXSIPasswordNote(RETRY_NOTE_MS);

    CDlgXSIPwdBox* box = CreateXSIPwdBox(RETRY_ACCOUNT);
    box->SetType(POPUPBOX_XSI_PASSWORD);
    box->SetDefaultIME("2aB");
    bool submitted = false;
    const QObject whileWaiting;
    connect(box, &CDlgXSIPwdBox::SubmitPassword, &whileWaiting, [&submitted] { submitted = true; });
    connect(box, &CDlgXSIPwdBox::SubmitPassword, this, &CPopupBoxManager::ProcessXSIPwd);
    ConnectAndRun(box);
    // After a submitted password, a pending kind is already that of the next retry.
    if (!submitted)
        m_iRetryKind = NO_RETRY;
}

void CPopupBoxManager::ProcessXSIPwd(const QString& password)
{
    const int kind = std::exchange(m_iRetryKind, NO_RETRY);
    if (kind == DIRECTORY_NETWORK)
        DM_RetryChgPwdRuest(kind, password.toStdString());
    else if (kind == CALL_LOG_NETWORK)
        CallLogUI_RetryChgPwdRuest(kind, password.toStdString());
}
