// The base class of every window that the main window frames, and the description of a softkey.
#pragma once

#include "platform/ScreenFrame.h"

#include <QDialog>
#include <QPixmap>

#include <string>
#include <vector>

class qSoftButton;

enum EWindowType : int {
    WT_NONE = 0,
    WT_IDLE = 1,
    WT_SUB_PAGE = 2,
    WT_TALK = 4,
    WT_PANEL = 5,
    WT_CONTACT_LIST = 6,
    WT_DIRECTORY = 7,
    WT_CALL_LOG = 8,
    WT_MESSAGE = 9,
    WT_MENU = 10,
    WT_SUB_MENU = 11,
    WT_XML_BROWSER = 12,
    WT_ZERO_TOUCH = 13,
    WT_FULL_SCREEN = 14,
    WT_FULL_SCREEN_PICTURE = 15,
    WT_DSSKEY = 16,
    WT_FULL_SCREEN_TIMED = 17,     // gives way to the idle screen even if it refuses to
    WT_FULL_SCREEN_PERMANENT = 18, // never gives way to the idle screen
};

enum WINDOW_FLAG : unsigned { WF_STANDALONE = 1, WF_REJECT_RETURN_TO_IDLE = 2 };

enum SoftkeyType : int { SOFTKEY_STYLE_DIVIDED = 0, SOFTKEY_STYLE_IDLE = 1, SOFTKEY_STYLE_PLAIN = 2 };

enum MOUSE_EVENT_TYPE : int { MOUSE_EVENT_PRESS, MOUSE_EVENT_RELEASE };

// A softkey without action and title takes no place on the bar.
struct CSoftKeyBarData
{
    // Resets everything but the icon.
    void InitData();
    bool IsBlank() const { return action.empty() && title.isEmpty(); }

    bool shown = true;
    std::string action;
    QString title;
    std::string slot;
    QString icon;
    QObject* receiver = nullptr;
};

class CBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget* parent);

    EWindowType GetWindowType() const { return m_eWindowType; }
    void SetWindowTitle(const QString& title) { m_strTitle = title; }
    // Four blank softkeys that lead to OnSoftKeyAction().
    void InitSoftKeyData();
    void SetSoftKey(const std::vector<CSoftKeyBarData>& keys) { m_vecSoftKey = keys; }
    void SetSoftkeyType(SoftkeyType type) { m_eSoftkeyType = type; }
    SoftkeyType GetSoftkeySoftkeyType() const { return m_eSoftkeyType; }

    virtual void Init() = 0;
    virtual void Uninit() = 0;
    // The main window has framed this window.
    virtual void UpdateWnd() {}
    // The window has got the keypad, or lost it.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnReturnToIdle() {}
    virtual void SetData(void* /*data*/) {}

    virtual void GetSoftkey(std::vector<CSoftKeyBarData>& keys) { keys = m_vecSoftKey; }
    virtual bool IsShowSoftkey() { return true; }
    virtual const QString& GetWindowTitle() const { return m_strTitle; }
    virtual bool IsShowTitle(TitleInfo& /*info*/) { return true; }
    virtual void AfterShowTitle() {}
    virtual bool ProcessTitleBarSelectAccount(int /*accountId*/) { return false; }
    virtual bool IsShowDsskey(bool& expanded);
    virtual bool IsAllowDssKeyHighlight() { return true; }
    virtual bool OnDssKeyProcess() { return false; }
    virtual bool IsShowVolumeBar(int& type, int& minimum, int& maximum, QRect& rect, std::string& background) const;
    virtual QPixmap GetCustomBackGround();

    virtual void OnRecycle() {}
    virtual bool IsReUsed() const { return false; }
    virtual bool IsRejectReturnToIdle(bool /*forced*/) { return (m_uFlags & WF_REJECT_RETURN_TO_IDLE) != 0; }
    virtual bool AllowMouseEventOnKeyLock(MOUSE_EVENT_TYPE /*type*/, int /*x*/, int /*y*/) { return false; }
    virtual bool AllowKeyPadEventOnKeyLock(int key, bool pressed);

    virtual void OnBackButtonClick();
    virtual void OnHomeButtonClick();
    // True when the action was handled.
    virtual bool OnAction(const QString& /*action*/) { return false; }

    bool eventFilter(QObject* /*target*/, QEvent* /*event*/) override { return false; }
    void setVisible(bool visible) override;

public slots:
    virtual void OnSoftKeyAction(qSoftButton* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    EWindowType m_eWindowType = WT_NONE;
    unsigned m_uFlags = 0;
    std::vector<CSoftKeyBarData> m_vecSoftKey;
    SoftkeyType m_eSoftkeyType = SOFTKEY_STYLE_DIVIDED;
    QString m_strTitle;
};
