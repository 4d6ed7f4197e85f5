#include "settings/pages/hostedpbx/CallerIdPrivacyPages.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/HostedPbx.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/Notes.h"

namespace {

int OnHNLineSelectMsg(ETL_MsgQueueHelper::msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnHNLineSelectMsg 0x[%d] 0x[%d]\n", msg.message, msg.wParam);
    return PassToPageInFront<CDlgHNLineSelect>(msg);
}

int OnROLineSelectMsg(ETL_MsgQueueHelper::msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnARLineSelectMsg 0x[%d] 0x[%d]\n", msg.message, msg.wParam);
    return PassToPageInFront<CDlgARLineSelect>(msg);
}

const CallerIdPrivacyService HIDE_NUMBER{
    CLID_QueryAnonymousCallState,
    CLID_GetAnonymousCallState,
    CLID_SetAnonymousCallState,
    {CLID_MESSAGE_ANONYMOUS_CALL_SET, AC_STATE_RESULT, CLID_MESSAGE_REQUEST_FAILED},
    OnHNLineSelectMsg,
    false,
    true,
    true};

const CallerIdPrivacyService ANONYMOUS_REJECTION{
    CLID_QueryAnonymousCallRejectionState,
    CLID_GetAnonymousCallRejectionState,
    CLID_SetAnonymousCallRejectonState,
    {CLID_MESSAGE_REJECTION_SET, ACR_STATE_RESULT, CLID_MESSAGE_REQUEST_FAILED},
    OnROLineSelectMsg,
    true,
    false,
    false};

// The state answer first, then the confirmation, then the failure.
std::vector<unsigned> MessagesOf(const CallerIdPrivacyService& service)
{
    return {service.messages.queryResult, service.messages.setDone, service.messages.failed};
}

} // namespace

CCallerIdPrivacyPage::CCallerIdPrivacyPage(QWidget* parent, const char* title, const CallerIdPrivacyService& service)
    : CDlgBaseSubPage(parent), m_service(service), m_wait(this),
      m_changeWait(this, m_wait, service.messages, service.handler, [this] { ExtraDialogInitData(); }),
      m_registration(MessagesOf(service), service.handler)
{
    InitData(title);
}

void CCallerIdPrivacyPage::InitData(const char* title)
{
    SetWindowTitle(TranslateText(title));
    CAccountManager::GetInstance()->GetValidAccountList(m_listAccount);
    QVector<QWidgetPair> rows;
    int position = 0;
    for (const CAccount& account : m_listAccount) {
        auto* toggle = new qCheckBox(this);
        toggle->hide();
        toggle->SetData(false);
        m_vecCheckBox.push_back(toggle);
        const std::string name = account.GetRegisterName();
        QWidgetPair row;
        row.label = QString::fromStdString(name.empty() && m_service.nameFallsBackToLabel ? account.GetLabel() : name);
        row.widget = toggle;
        rows.append(std::move(row));
        m_mapAccountRow[account.GetAccountId()] = position++;
    }
    AddWidget(rows, true);
}

qCheckBox* CCallerIdPrivacyPage::SwitchOf(int accountId) const
{
    const auto row = m_mapAccountRow.find(accountId);
    if (row == m_mapAccountRow.end() || row->second >= static_cast<int>(m_vecCheckBox.size()))
        return nullptr;
    return m_vecCheckBox[row->second];
}

// The switch of an account that the server is asked about takes no input until its answer has come: the service's
// state is then only what the phone heard before, or nothing, and a change made from it would be a guess.
bool CCallerIdPrivacyPage::LoadPageData()
{
    for (const CAccount& account : m_listAccount) {
        const int accountId = account.GetAccountId();
        qCheckBox* toggle = SwitchOf(accountId);
        if (!toggle)
            continue;
        toggle->SetData(m_service.state(accountId));
        if (IsUnread(accountId))
            ShowUnread(toggle);
    }
    return true;
}

bool CCallerIdPrivacyPage::IsUnread(int accountId) const
{
    return BWCallControl_IsAccountXSIEnable(accountId) && !m_mapAccountState.count(accountId);
}

// Stops at the first account whose password is missing: the others are not asked.
void CCallerIdPrivacyPage::ExtraDialogInitData()
{
    m_bLoading = true;
    int queries = 0;
    for (const CAccount& account : m_listAccount) {
        const int accountId = account.GetAccountId();
        if (!BWCallControl_IsAccountXSIEnable(accountId))
            continue;
        if (!CBaseHelper::IsXsiAvailable(accountId)) {
            AskPassword(accountId);
            return;
        }
        m_service.query(accountId);
        ++queries;
    }
    if (queries > 0) {
        WaitForAnswers();
    } else {
        ShowFailure("Load Failed!");
        BtnBackClick();
    }
}

// The cancel would drop a change still on its way too: the queries are then left to answer.
void CCallerIdPrivacyPage::WaitForAnswers()
{
    if (!m_wait.Loading() && !XsiChangesOnTheirWay::IsAnyFor(m_service.messages))
        CLID_CancelRequest();
}

void CCallerIdPrivacyPage::AskPassword(int accountId)
{
    m_iAccountId = accountId;
    if (!m_password.Ask(this, accountId))
        OnCancelInputXSIPassword();
}

void CCallerIdPrivacyPage::OnCancelInputXSIPassword()
{
    BtnBackClick();
}

// The password belongs to the account whose box it was typed in, also when a later failure has asked for another.
void CCallerIdPrivacyPage::OnSubmitXSIPassword(const QString& password)
{
    if (m_password.Account() >= 0)
        m_iAccountId = m_password.Account();
    XsiPasswordPrompt::Store(password, m_iAccountId);
    m_service.query(m_iAccountId);
    app_log(LOG_SETTINGS, LEVEL_TRACE, "m_iAccountId is %d\n", m_iAccountId);
    WaitForAnswers();
}

bool CCallerIdPrivacyPage::IsStatusChanged()
{
    for (const CAccount& account : m_listAccount) {
        const auto state = m_mapAccountState.find(account.GetAccountId());
        const qCheckBox* toggle = SwitchOf(account.GetAccountId());
        if (toggle && state != m_mapAccountState.end() && toggle->GetData() != state->second)
            return true;
    }
    return false;
}

// Only the accounts whose state was read are saved. When none of those that the server knows was read, nothing is
// sent: the page says so and asks the server again, so that the next Save can succeed.
bool CCallerIdPrivacyPage::SavePageData()
{
    std::vector<int> requests;
    bool xsiMissing = false;
    bool anyRead = false;
    bool anyUnread = false;
    for (const CAccount& account : m_listAccount) {
        const int accountId = account.GetAccountId();
        const bool unread = IsUnread(accountId);
        anyUnread = anyUnread || unread;
        anyRead = anyRead || (!unread && BWCallControl_IsAccountXSIEnable(accountId));
    }
    if (anyUnread && !anyRead) {
        ShowNote("Load Failed!");
        if (IsTopPage())
            ExtraDialogInitData();
        return false;
    }
    m_bLoading = false;
    for (const CAccount& account : m_listAccount) {
        const int accountId = account.GetAccountId();
        qCheckBox* toggle = SwitchOf(accountId);
        if (!toggle || IsUnread(accountId) || toggle->GetData() == m_service.state(accountId))
            continue;
        if (BWCallControl_IsAccountXSIEnable(accountId)) {
            requests.push_back(accountId);
            m_service.set(toggle->GetData(), accountId);
        } else {
            toggle->SetData(false);
            xsiMissing = true;
        }
    }
    if (!requests.empty()) {
        // A change goes on when its page goes; only the user's Cancel takes it back.
        if (m_changeWait.Wait(requests, true) == POPUPBOX_CANCEL)
            CLID_CancelRequest();
    } else if (xsiMissing) {
        ShowFailure("XSI is empty");
    } else {
        ShowNote("Saving. Please wait...");
    }
    return false;
}

bool CCallerIdPrivacyPage::OnAction(const QString& action)
{
    if (!m_service.savesOnSaveAction || action != "save")
        return false;
    SavePageData();
    return true;
}

void CCallerIdPrivacyPage::OnReceiveMsg(const ETL_MsgQueueHelper::msgObject& msg)
{
    if (msg.message == m_service.messages.queryResult) {
        m_wait.End(POPUPBOX_OK);
        const bool on = msg.wParam != 0;
        if (qCheckBox* toggle = SwitchOf(msg.lParam)) {
            ShowRead(toggle);
            toggle->SetData(on);
            m_mapAccountState[msg.lParam] = on;
        }
    } else if (msg.message == m_service.messages.setDone) {
        m_changeWait.Answered();
        m_wait.End(POPUPBOX_OK);
        if (m_listAccount.size() == 1)
            BtnBackClick();
    } else if (msg.message == m_service.messages.failed) {
        m_changeWait.Answered();
        m_wait.End(POPUPBOX_NONE);
        if (msg.wParam == XSI_WRONG_PASSWORD) {
            if (m_service.logsPasswordPrompt)
                app_log(LOG_SETTINGS, LEVEL_TRACE,
                        "CLID_MESSAGE_REQUEST_FAILED :SettingUI_PopPasswordDlg, lParam is %d\n", msg.lParam);
            AskPassword(msg.lParam);
        } else if (m_bLoading) {
            ShowFailure("Load Failed!");
        } else {
            ShowSaveFailure("Save Failed!");
        }
        // The switch shows what the server is known to hold, so that the next save does not send a guess.
        if (qCheckBox* toggle = SwitchOf(msg.lParam))
            toggle->SetData(m_service.state(msg.lParam));
    }
}

CDlgHNLineSelect::CDlgHNLineSelect(QWidget* parent) : CCallerIdPrivacyPage(parent, "Hide Number", HIDE_NUMBER) {}

CDlgARLineSelect::CDlgARLineSelect(QWidget* parent)
    : CCallerIdPrivacyPage(parent, "Anonymous Rejection", ANONYMOUS_REJECTION)
{}
