// The whole screen: the frame that every other window is shown in. It draws that frame, is the first to see keys and
// touches, and runs the inactivity timer.
#pragma once

#include "platform/MessageQueue.h"
#include "platform/ScreenFrame.h"
#include "platform/SoftKeyBar.h"
#include "settings/frame/BaseDialog.h"

#include <QWidget>

#include <array>
#include <functional>

class qDsskeyButton;
class qDsskeyFrame;
class qUIPushButton;

enum MAIN_WND_MESSAGE : unsigned {
    MSG_BACKGROUND_CHANGED = 1319,
    MSG_FORCE_RELAYOUT = 1618,
    MSG_MAIN_WND_IGNORED = 2121,
    MSG_RETRIEVE_FAILED = 2561,
    MSG_FIRMWARE_UPDATE = 0x10009,
    BROAD_MSG_SPHONE_RESETFACTORY = 0x10103,
};

class CMainWnd : public CBaseMainWnd
{
    Q_OBJECT
public:
    CMainWnd();
    ~CMainWnd() override;

    CMaskFrame* GetMaskFrame();
    CTitleBar* GetTitle() const { return m_pTitleBar; }
    CAutoVolumeBar* GetVolumeBar() const { return m_pVolumeBar; }

    // Frames the window. The Draw functions are its steps.
    void UpdateWnd(CBaseDialog* window) override;
    void DrawSoftkey(CBaseDialog* window);
    void DrawTitle(CBaseDialog* window);
    void DrawPrivateDlg(CBaseDialog* window);
    void DrawBackGround(CBaseDialog* window);
    void DrawLinekey(CBaseDialog* window);
    void DrawHomeButton(CBaseDialog* window);
    void DrawBackButton(CBaseDialog* window);
    void DrawVolumeBar(CBaseDialog* window);
    void RefreshSoftkey();
    void UpdateBackGround();
    void ShowBackButton();
    void HideBackButton();
    void ShowHomeButton();
    void HideHomeButton();
    // Records the kind of screen in /tmp/currentScreen. A kind that the file holds already is not written again: a
    // page's opening sets the type several times, and each rewrite costs a truncation on the phone's flash.
    void WndType(const EWindowType& type);

    void SetTitle(const QString& text);
    // Only for the top window, whose title it becomes.
    void SetTitle(const QString& text, CBaseDialog* window);
    void SetTitleInfo(const TitleInfo& info) { m_pTitleBar->SetTitleInfo(info); }
    void SetTitleSelectAccountID(int accountId) { m_pTitleBar->SetSelectAccountID(accountId); }
    void SetTitleLeftAreaIcon(const QString& picture) { m_pTitleBar->SetLeftAreaIcon(picture); }
    void SetTitleLeftAreaText(const QString& text) { m_pTitleBar->SetLeftAreaText(text); }

    void RefreshSoftKeyBar(const std::vector<CSoftKeyBarData>& keys);
    void RefreshSoftKeyBar(int position, const CSoftKeyBarData& key);
    // These two retitle the "IME" and "IMEDELETE" buttons and leave the window's own softkeys as they are.
    void DisplayIMESoftkey(QWidget* focus);
    void SwitchNextIMEName(QWidget* field);

    // The shell calls this for every key and touch before their target gets them.
    bool eventFilter(QObject* target, QEvent* event) override;
    // True when the keypad lock swallows the key.
    bool ProcessKeypadHook(int key, bool pressed);
    bool ProcessVolumeBarKeyEvent(int key, bool pressed);
    void SetVolumeBarVisible(bool visible);
    void OnLineKeyClick(int key);

    int OnMainWndMessage(ETL_MsgQueueHelper::msgObject& message) override;
    // A locked inactivity timer stays stopped from its next start on.
    void SetTimerLock(bool lock) { m_bTimerLock = lock; }
    void SetCheckTimerActive(bool active);
    // Restarts the inactivity timer as the top window allows: every key release and touch does so, one in a box too.
    void OnUserActivity();
    void PreReturnToIdle() override;
    void ReturnToIdle();

    // This phone has no message frame and no button icons to keep up to date.
    void ClearSoftKeyBarData() override {}
    void ShowMessageFrame(const QString& /*title*/, const QString& /*text*/) {}
    void HideMessageFrame() {}
    void UpdateBtnIcon() {}

signals:
    void OnPreReturnToIdle();

public slots:
    void OnDssKeyPageAction();
    void OnTitleBarSelectAccount(int accountId);

private slots:
    void OnLineKeyLongPress(int /*key*/) {}
    void CheckStateTimer();
    void OnBackBtnClick();
    void OnHomeBtnClick();

private:
    void SetWndSize();
    void InitWidget();
    void InitVolumeBar();
    void InitDsskeyFrame();
    void DrawPageButton(bool expanded);
    void PlaceSoftKeyBar(const QPixmap& picture, int bottom);
    void ClearSoftkey(int position);
    void RetitleSoftkeys(const char* action, const std::function<QString()>& title);
    bool OfferUserActivity(QObject* target, QEvent* event);
    bool FilterKeyPress(QObject* target, QKeyEvent* event);
    bool FilterKeyRelease(QObject* target, QKeyEvent* event);
    bool OpenVolumeBar();
    void RestartCheckTimer(CBaseDialog* window);
    void ShowFirmwareUpdate(ETL_MsgQueueHelper::msgObject& message);

    QWidget m_background; // Only its own background is drawn: a frame would paint as well.
    qSoftKeyBar* m_pSoftKeyBar = nullptr;
    std::array<CSoftKeyBarData, qSoftKeyBar::BUTTON_COUNT> m_barKeys; // what each button of the bar was last given
    CAutoVolumeBar* m_pVolumeBar = nullptr;
    QByteArray m_recordedScreen; // what WndType() last wrote
    QTimer* m_pCheckTimer = nullptr;
    bool m_bTimerLock = false;
    CMaskFrame* m_pMaskFrame = nullptr;
    CTitleBar* m_pTitleBar = nullptr;
    qUIPushButton* m_pHomeButton = nullptr;
    qUIPushButton* m_pBackButton = nullptr;
    qDsskeyButton* m_pPageButton = nullptr;
    qDsskeyFrame* m_pDsskeyFrame_L = nullptr;
    qDsskeyFrame* m_pDsskeyFrame_R = nullptr;
};

// Created on first use, after the theme has been loaded; it goes with the application.
CMainWnd* GetMainWndInstance();

// Whether it is a field that takes keypad input: a line edit or a text edit.
bool IsEditField(const QObject* object);

int MainWndMessage(ETL_MsgQueueHelper::msgObject& message);
// For the shell to call while the keypad is locked. True when the key is swallowed.
bool MainWndKeypadHook(int key, bool pressed);
// True while the keypad is not locked. The keypad hook calls it for each key that the lock swallows.
bool CheckUnlockPsw();
// Shows the text, untranslated, as a note, unless such a note is open already.
void PopupNote(const std::string& text);
