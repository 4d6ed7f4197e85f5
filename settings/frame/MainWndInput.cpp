// How the main window routes keys and touches.
#include "settings/frame/MainWnd.h"

#include "platform/Account.h"
#include "platform/Config.h"
#include "platform/KeyGuard.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "platform/Menu.h"
#include "platform/SoftKeyBar.h"
#include "platform/Telephony.h"
#include "platform/WindowStack.h"
#include "settings/frame/EntryPoints.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/ScreenLayout.h"
#include "settings/frame/WholeWrites.h"

#include <QKeyEvent>

namespace {

constexpr int DEFAULT_MAX_VOLUME = 10;

bool IsSoftkey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F4;
}

bool CanOpenCallLog()
{
    const int call = CallManager_GetCurrentType();
    return UIManager_GetTopWindow() && !UIManager_IsInTalk() && call != CALL_TYPE_TALK && call != CALL_TYPE_DIAL;
}

void OpenCallLog()
{
    const bool network = configParser_GetConfigInt("BSFTActive") == 1 &&
                         configParser_GetConfigInt("NetworkCalllogSwitch") == 1 &&
                         configParser_GetConfigInt("BWCallLogandDir") == 1;
    UIManager_ReturnToIdle(false);
    CallLogUI_EnterUI(network ? CALL_LOG_NETWORK : CALL_LOG_LOCAL, 1);
}

void OnMessageKey()
{
    if (UIManager_IsInIdle()) {
        const CAccountManager* accounts = CAccountManager::GetInstance();
        const int last = accounts->GetLastVMailAccountId();
        GetIdleNoteManagerInstance()->ClosePopupBox(IDLE_NOTE_ANY, true);
        SettingUI_VoiceMailCallOut(last < 0 ? accounts->GetDefaultAccountID() : last);
    } else if (!UIManager_IsInTalk() && !CallManagerLogic_IsInDial()) {
        MsgBox_RemoveAllPopupBox(POPUPBOX_NONE);
        NS_MENU::CMenuController::GetInstance()->EnterPageByType(NS_MENU::PAGE_MESSAGES, 0, true);
    }
}

// Whatever a window stores for one key or touch lands whole, also where its code takes the key itself.
bool TakenByWindow(CBaseDialog* window, QObject* target, QEvent* event)
{
    return StoreWhole([&] { return window->eventFilter(target, event); }).first;
}

} // namespace

bool CMainWnd::eventFilter(QObject* target, QEvent* event)
{
    if (!target || !event)
        return false;

    if (CDlgBasePopupBox* box = MsgBox_GetTopPopupBox()) {
        if (event->type() == QEvent::MouseButtonPress)
            OnUserActivity();
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            return box->eventFilter(target, event);
        if ((box->GetType() == POPUPBOX_PASSWORD || box->GetType() == POPUPBOX_UNLOCK) && IsEditField(target))
            return false;
    }

    switch (event->type()) {
    case QEvent::KeyPress:
        return FilterKeyPress(target, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return FilterKeyRelease(target, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        m_pVolumeBar->eventFilter(target, event);
        return OfferUserActivity(target, event);
    default:
        return false;
    }
}

// Restarts the inactivity timer and gives the event to the top window.
bool CMainWnd::OfferUserActivity(QObject* target, QEvent* event)
{
    CBaseDialog* top = UIManager_GetTopWindow();
    if (!top)
        return false;
    RestartCheckTimer(top);
    return TakenByWindow(top, target, event);
}

bool CMainWnd::FilterKeyPress(QObject* target, QKeyEvent* event)
{
    const int key = event->key();
    if (key == KEY_CALL_LOG && CanOpenCallLog()) {
        OpenCallLog();
        return true;
    }
    if (CBaseDialog* top = UIManager_GetTopWindow(); top && TakenByWindow(top, target, event))
        return true;
    if (dsskey_IsEXPKey(key)) {
        CDssKeyEXPLogic::GetInstance()->OnEXPKeyPress(key);
        return true;
    }
    if (IsSoftkey(key))
        return m_pSoftKeyBar->eventFilter(target, event);
    if (key == KEY_VOLUME_DOWN || key == KEY_VOLUME_UP)
        return m_pVolumeBar->isHidden() && OpenVolumeBar();
    if (key == KEY_MESSAGE)
        OnMessageKey();
    return false;
}

bool CMainWnd::FilterKeyRelease(QObject* target, QKeyEvent* event)
{
    if (OfferUserActivity(target, event))
        return true;
    if (dsskey_IsEXPKey(event->key())) {
        CDssKeyEXPLogic::GetInstance()->OnEXPKeyRelease(event->key());
        return true;
    }
    return IsSoftkey(event->key()) && m_pSoftKeyBar->eventFilter(target, event);
}

bool CMainWnd::OpenVolumeBar()
{
    int type = VOLUME_SPEAKER;
    int minimum = 0;
    int maximum = DEFAULT_MAX_VOLUME;
    QRect rect = RECT_VOLUMEBAR;
    std::string background;
    const CBaseDialog* top = UIManager_GetTopWindow();
    if (!top || !top->IsShowVolumeBar(type, minimum, maximum, rect, background))
        return false;

    m_pVolumeBar->SetRange(minimum, maximum);
    m_pVolumeBar->SetVolumeType(type);
    m_pVolumeBar->SetVolumeBarIcon(type);
    m_pVolumeBar->setGeometry(rect);
    m_pVolumeBar->SetVolumeBackGround(background);
    SetVolumeBarVisible(true);
    return true;
}

bool CMainWnd::ProcessVolumeBarKeyEvent(int key, bool pressed)
{
    return m_pVolumeBar->ProcessKeyEvent(key, pressed);
}

void CMainWnd::SetVolumeBarVisible(bool visible)
{
    m_pVolumeBar->SetVolumeBarVisible(visible);
    if (visible)
        m_pVolumeBar->raise();
}

bool CMainWnd::ProcessKeypadHook(int key, bool pressed)
{
    CBaseDialog* top = UIManager_GetTopWindow();
    if (!top || top->AllowKeyPadEventOnKeyLock(key, pressed))
        return false;
    CheckUnlockPsw();
    return true;
}

void CMainWnd::OnBackBtnClick()
{
    if (CBaseDialog* top = UIManager_GetTopWindow())
        top->OnBackButtonClick();
}

void CMainWnd::OnHomeBtnClick()
{
    if (CBaseDialog* top = UIManager_GetTopWindow())
        top->OnHomeButtonClick();
}

void CMainWnd::OnTitleBarSelectAccount(int accountId)
{
    CBaseDialog* top = UIManager_GetTopWindow();
    if (top && top->ProcessTitleBarSelectAccount(accountId))
        return;
    if (!CAccountManager::GetInstance()->SetDefaultAccount(accountId))
        app_log(LOG_MAIN_WND, LEVEL_WARNING, "Account %d could not be made the default\n", accountId);
}

void CMainWnd::OnLineKeyClick(int key)
{
    XmlBrowserUI_LinekeyCallOut(key);
}

void CMainWnd::OnDssKeyPageAction()
{
    CBaseDialog* top = UIManager_GetTopWindow();
    if (!top)
        return;
    if (auto* idle = qobject_cast<CDlgIdleScreen*>(top)) {
        idle->OnDssKeyPageAction();
        return;
    }

    const std::string name = "CDlgDsskeyUI";
    CBaseDialog* keys = UIManager_GetPrivateDlg(name);
    if (!keys)
        keys = UIManager_CreatePrivateDlg(name, name, true);
    if (!keys) {
        app_log(LOG_MAIN_WND, LEVEL_TRACE, "Create pDsskeyDlg failed!.\n\n");
        return;
    }
    UIManager_SetTopWindow(keys);
    UIManager_UpdateWnd(keys);
}

bool MainWndKeypadHook(int key, bool pressed)
{
    return GetMainWndInstance()->ProcessKeypadHook(key, pressed);
}

bool CheckUnlockPsw()
{
    return !keyGuard_IsLock();
}
