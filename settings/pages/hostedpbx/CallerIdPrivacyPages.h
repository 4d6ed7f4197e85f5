// The hide number and anonymous rejection pages: one switch per valid account for a caller-id privacy service of the
// hosted-PBX server. Opening queries every account that has XSI behind one wait box; saving sends a change for every
// account whose switch differs from what the service holds.
#pragma once

#include "platform/Account.h"
#include "settings/pages/hostedpbx/XsiRequestCycle.h"

#include <list>
#include <map>

class qCheckBox;

// The calls and messages of one privacy service, and where its page differs from the other one.
struct CallerIdPrivacyService
{
    bool (*query)(int accountId);
    bool (*state)(int accountId);
    bool (*set)(bool on, int accountId);
    XsiMessageIds messages;
    MessageHandler handler;
    bool nameFallsBackToLabel; // an account without a register name is listed under its label
    bool savesOnSaveAction;    // OnAction("save") saves
    bool logsPasswordPrompt;
};

class CCallerIdPrivacyPage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    void ExtraDialogInitData() override;
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool OnAction(const QString& action) override;
    void Uninit() override {}

    void OnReceiveMsg(const ETL_MsgQueueHelper::msgObject& msg);
    // Leaves the page, as Back does.
    void OnCancelInputXSIPassword();

public slots:
    void OnSubmitXSIPassword(const QString& password);

protected:
    CCallerIdPrivacyPage(QWidget* parent, const char* title, const CallerIdPrivacyService& service);

    void showEvent(QShowEvent* /*event*/) override {}

private:
    void InitData(const char* title);
    qCheckBox* SwitchOf(int accountId) const;
    // An account with XSI whose state the server has not told this page.
    bool IsUnread(int accountId) const;
    void AskPassword(int accountId);
    void WaitForAnswers();

    const CallerIdPrivacyService& m_service;
    std::list<CAccount> m_listAccount;
    std::vector<qCheckBox*> m_vecCheckBox;
    std::map<int, int> m_mapAccountRow;
    std::map<int, bool> m_mapAccountState; // what the server last said, per account
    bool m_bLoading = true;
    int m_iAccountId = -1; // that of the password box
    XsiWaitBox m_wait;
    XsiChangeWait m_changeWait;
    XsiPasswordPrompt m_password;
    XsiMessageRegistration m_registration;
};

class CDlgHNLineSelect : public CCallerIdPrivacyPage
{
    Q_OBJECT
public:
    explicit CDlgHNLineSelect(QWidget* parent);
};

class CDlgARLineSelect : public CCallerIdPrivacyPage
{
    Q_OBJECT
public:
    explicit CDlgARLineSelect(QWidget* parent);
};
