#include "settings/frame/PopupBoxManager.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Config.h"
#include "platform/KeyGuard.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "platform/Telephony.h"
#include "platform/Users.h"
#include "platform/Widgets.h"
#include "platform/WindowStack.h"
#include "settings/frame/BaseDialog.h"
#include "settings/frame/MainWnd.h"

#include <algorithm>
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

bool CPopupBoxManager::MessageBoxHookCallbackFun(int key, bool pressed)
{
    CDlgBasePopupBox* box = GetPopupBoxManagerInstance()->GetTopPopupBox();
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
    m_vecBoxes.push_back(box);
    // For a box that ends itself.
    connect(box, &QDialog::finished, this, [this, box] { Drop(box); });
    const CConfigWriteGroupPause writesGoStraight;
    const auto result = static_cast<POPUPBOX_RESULT>(box->Popup());
    box->Release();
    return result;
}

bool CPopupBoxManager::Drop(CDlgBasePopupBox* box)
{
    const auto found = std::find(m_vecBoxes.begin(), m_vecBoxes.end(), box);
    if (found == m_vecBoxes.end())
        return false;
    m_vecBoxes.erase(found);
    return true;
}

bool CPopupBoxManager::Close(CDlgBasePopupBox* box, POPUPBOX_RESULT result)
{
    if (!Drop(box))
        return false;
    box->done(result);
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
    if (result && (box == GetTopPopupBox() || signal == POPUPBOX_SIGNAL_CLOSE))
        Close(box, *result);
    if (m_vecBoxes.empty())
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
