// Keeps the open popup boxes on one stack, hands the keypad to the top one and turns the boxes' signals into results.
// Pages reach it through the MsgBox_ functions.
//
// A box belongs to the page in front when it opens (the current page of a menu window, or the top window): once that
// page is hidden, covered or closed, or destroyed, the box ends with POPUPBOX_CANCEL, and a box that the page's code
// opens before it has returned to the event loop ends at once. A key held down since before a box opened, and its
// auto-repeat, never reach that box.
#pragma once

#include "platform/PopupBox.h"

#include <QPointer>

#include <vector>

class CPopupBoxManager : public QObject
{
    Q_OBJECT
public:
    CPopupBoxManager();
    ~CPopupBoxManager() override;

    void Init() { m_vecBoxes.clear(); }
    void Uninit() {}

    // Each of these opens a box and returns when it has ended. `opened` is given the box before the wait begins.
    POPUPBOX_RESULT GetMessageBox(const QString& text, POPUPBOX_TYPE type, int timeMs, const QString& btn1,
                                  const QString& btn2, const QString& btn3,
                                  QPointer<CDlgBasePopupBox>* opened = nullptr);
    POPUPBOX_RESULT GetSeletBox(POPUPBOX_TYPE type, int value, IFrameListDelegate* delegate, const QString& title,
                                int exitTime, const QString& okText, const QString& cancelText);
    POPUPBOX_RESULT GetImageBox(int value, IFrameListDelegate* delegate);
    POPUPBOX_RESULT GetTitlePopupMenuBox(IPopupMenuDelegate* delegate, const QPoint& pos);
    POPUPBOX_RESULT GetPopupBluetoothBox(POPUPBOX_TYPE type, const QString& text, bool autoConnect, int timeMs);
    POPUPBOX_RESULT GetPasswordBox(const QString& userName);
    POPUPBOX_RESULT GetUserPasswordBox(const QString& userName, QObject* receiver, const char* slot, int accountId,
                                       QPointer<CDlgBasePopupBox>* opened = nullptr);
    POPUPBOX_RESULT GetUnlockBox();

    // The top box stays while there is no top window.
    bool RemoveTopPopupBox(POPUPBOX_RESULT result);
    bool RemoveAllPopupBox(POPUPBOX_RESULT result);
    // Also closes a covered box. A null box counts as closed.
    bool RemovePopupBox(POPUPBOX_RESULT result, CDlgBasePopupBox* box);

    CDlgBasePopupBox* GetTopPopupBox() const { return m_vecBoxes.empty() ? nullptr : m_vecBoxes.back(); }
    int GetPopupBoxCount() const { return static_cast<int>(m_vecBoxes.size()); }

    void RetryDirectoryPwd(int kind);

    static bool MessageBoxHookCallbackFun(int key, bool pressed);

private slots:
    void ProcessPopupBoxSingal(POPUPBOX_SIGNAL signal);
    void PopupRetryPwdBox(const QVariant& kind);
    void ProcessXSIPwd(const QString& password);

private:
    static constexpr int NO_RETRY = 0;

    POPUPBOX_RESULT ConnectAndRun(CDlgBasePopupBox* box);
    POPUPBOX_RESULT Run(CDlgBasePopupBox* box);
    // What a page that is no longer shown opens before its code returns to the event loop is its own.
    void ResumeHidden(QWidget* page);
    bool Drop(CDlgBasePopupBox* box);
    bool Close(CDlgBasePopupBox* box, POPUPBOX_RESULT result);

    int m_iRetryKind = NO_RETRY;
    std::vector<CDlgBasePopupBox*> m_vecBoxes; // the open ones, bottom first
    QPointer<QWidget> m_pResuming;
};

CPopupBoxManager* GetPopupBoxManagerInstance();

// The note that comes before every prompt for the XSI password.
void ShowWrongXSIPasswordNote(int timeMs);
