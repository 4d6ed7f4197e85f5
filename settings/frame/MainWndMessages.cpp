// The main window's queue messages and its inactivity timer.
#include "settings/frame/MainWnd.h"

#include "platform/EtlTime.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/Telephony.h"
#include "platform/WindowStack.h"
#include "settings/frame/NetworkChangeObject.h"
#include "settings/frame/ScreenLayout.h"
#include "settings/frame/WidgetUtility.h"
#include "settings/pages/common/Notes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopedValueRollback>

namespace {

constexpr int INACTIVITY_MS = 60000;
constexpr int PAUSE_BEFORE_REBOOT = 300;
constexpr int PAUSE_FOR_FIRMWARE_UPDATE = 1000000;
constexpr int FIRMWARE_UPDATE_POINTS = 30;
constexpr unsigned MSG_WATCHDOG_UPDATING = 0x2001A;
constexpr int WATCHDOG_TIMEOUT_MS = 3000;

bool StaysWhenInactive(EWindowType type)
{
    return type == WT_IDLE || type == WT_XML_BROWSER || type == WT_ZERO_TOUCH || type == WT_FULL_SCREEN_PERMANENT;
}

} // namespace

int CMainWnd::OnMainWndMessage(ETL_MsgQueueHelper::msgObject& message)
{
    app_log(LOG_MAIN_WND, LEVEL_TRACE, "CMainWnd::OnMainWndMessage[%d]\n", message.message);
    switch (message.message) {
    case MSG_BACKGROUND_CHANGED:
        if (UIManager_IsInIdle())
            UpdateBackGround();
        return 0;
    case MSG_FORCE_RELAYOUT: {
        const QSize ownSize = size();
        resize(ownSize + QSize(1, 0));
        resize(ownSize);
        return 0;
    }
    case MSG_RETRIEVE_FAILED:
        ShowFailure("Retrieve Failed");
        return 0;
    case MSG_FIRMWARE_UPDATE:
        ShowFirmwareUpdate(message);
        return 1;
    case BROAD_MSG_SPHONE_RESETFACTORY:
        app_log(LOG_MAIN_WND, LEVEL_TRACE, "BROAD_MSG_SPHONE_RESETFACTORY\n");
        CommonAPI_ResetToFatory(static_cast<ResetOptionType>(message.lParam));
        return 0;
    default:
        return 0;
    }
}

// The screen stays, and the GUI thread is held, until the update restarts the phone.
void CMainWnd::ShowFirmwareUpdate(ETL_MsgQueueHelper::msgObject& message)
{
    MsgBox_RemoveAllPopupBox(POPUPBOX_NONE);

    auto* label = new QLabel("Firmware Update...", this);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->setGeometry(RECT_MAIN_WND);
    label->setAlignment(Qt::AlignCenter);
    qWidgetUtility::setFontStyle(label, FIRMWARE_UPDATE_POINTS, QFont::Bold, true);
    label->raise();
    label->show();
    label->repaint();
    QCoreApplication::processEvents();
    app_log(LOG_MAIN_WND, LEVEL_TRACE, "Show Updata QLabel\n");

    backlight_Reset();
    msgSendMsgToThreadTimeoutEx(msgGetThreadByName("app_WatchDog"), MSG_WATCHDOG_UPDATING, 0, 0, 0, nullptr,
                                WATCHDOG_TIMEOUT_MS);
    message.ReplyMessage(1);
    ETL_MiscHelper::etlSleep(PAUSE_FOR_FIRMWARE_UPDATE);
}

void CMainWnd::SetCheckTimerActive(bool active)
{
    if (active && !m_bTimerLock)
        m_pCheckTimer->start(INACTIVITY_MS);
    else
        m_pCheckTimer->stop();
}

void CMainWnd::OnUserActivity()
{
    if (CBaseDialog* top = UIManager_GetTopWindow())
        RestartCheckTimer(top);
}

void CMainWnd::RestartCheckTimer(CBaseDialog* window)
{
    SetCheckTimerActive(window->GetWindowType() == WT_FULL_SCREEN_TIMED || !window->IsRejectReturnToIdle(false));
}

void CMainWnd::CheckStateTimer()
{
    const CBaseDialog* top = UIManager_GetTopWindow();
    const EWindowType type = top ? top->GetWindowType() : WT_NONE;
    if (UIManager_IsInTalk() || StaysWhenInactive(type))
        return;

    CNetworkChangeObject* networkChange = GetNetworkChangeObjectInstance();
    const bool reboot = type == WT_SUB_MENU && networkChange->GetNetworkChangeFlag();
    if (reboot)
        networkChange->ClearChangeFlag();
    UIManager_ReturnToIdle(true);
    if (reboot) {
        repaint();
        ETL_MiscHelper::etlSleep(PAUSE_BEFORE_REBOOT);
        sysreboot(REBOOT_BY_USER);
    }
}

void CMainWnd::PreReturnToIdle()
{
    MsgBox_RemoveAllPopupBox(POPUPBOX_NONE);
    emit OnPreReturnToIdle();
}

void CMainWnd::ReturnToIdle()
{
    DM_ExitDirectory();
    CallLogUI_Exit();
}

int MainWndMessage(ETL_MsgQueueHelper::msgObject& message)
{
    return GetMainWndInstance()->OnMainWndMessage(message);
}

void PopupNote(const std::string& text)
{
    static bool open = false;
    if (open)
        return;
    const QScopedValueRollback<bool> opened(open, true);
    MsgBox_PopupMessageBox(QString::fromStdString(text), POPUPBOX_NOTE, NOTE_MS);
}
