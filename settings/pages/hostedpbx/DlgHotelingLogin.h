// The login to the call centre: as an ACD agent ("ACD Login") or as a hoteling guest ("Guest Login"). The call
// centre's messages end the wait that covers a login; a finished agent sign-in, or a guest's login, closes the window.
#pragma once

#include "platform/MessageQueue.h"
#include "settings/pages/hostedpbx/StandaloneWindow.h"
#include "settings/pages/hostedpbx/XsiRequestCycle.h"

class QComboBox;
class QLineEdit;

class CDlgHotelingLogin : public CStandaloneWindow
{
    Q_OBJECT
public:
    explicit CDlgHotelingLogin(QWidget* parent);
    ~CDlgHotelingLogin() override;

    void Init() override;
    bool LoadPageData() override;
    // Sends the login and waits for its outcome. Nothing is saved on the phone.
    bool SavePageData() override;
    bool IsStatusChanged() override { return false; }
    bool SaveCompleted() override { return false; }
    void SetData(void* /*data*/) override {}
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;

    // The call centre's message about a login. Ends the wait box of this window's login, if one is open.
    void OnLoginMessage(const ETL_MsgQueueHelper::msgObject& msg);

private:
    void InitData();
    // Fills the fields from what the call centre keeps. False when that could not be read.
    bool ShowLogin();
    bool IsPasswordPlaceholder() const;

    QLineEdit* m_pUserId = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QComboBox* m_pAutoLogin = nullptr;
    QComboBox* m_pUseHost = nullptr;
    XsiWaitBox m_waiting;
    bool m_bLoaded = false;
};
