#include "settings/pages/hostedpbx/DlgHotelingLogin.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/CallCenter.h"
#include "platform/Log.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr QRect RECT_LOGIN_LIST(132, 0, 536, 336);
// Shown for the password that the call centre keeps for an automatic login.
constexpr char KEPT_PASSWORD[] = "******";
constexpr char LOGIN_FAILED[] = "Login Failed.";

const std::vector<Choice> OFF_ON = {{"Off", 0}, {"On", 1}};

constexpr unsigned LOGIN_MESSAGES[][2] = {
    {ACD_MESSAGE_STATUS_CHANGE, ACD_MESSAGE_STATUS_CHANGE},
    {CALLCENTER_MESSAGE_LOGIN_RESULT, CALLCENTER_MESSAGE_LOGIN_RESULT},
    {ACD_MESSAGE_LOGIN_FAILED, ACD_MESSAGE_LOGIN_FAILED},
    {ACD_MESSAGE_LOGIN_TIMEOUT, ACD_MESSAGE_LOGIN_TIMEOUT},
    {HOTELING_MESSAGE_STATUS_CHANGE, HOTELING_MESSAGE_LOGIN_REFUSED},
};

// An agent's sign-in that was sent and whose outcome has not come. It outlives the window: the agent may cancel the
// wait, and even leave and open the window again, before the call centre answers.
bool g_bSignInPending = false;

// The word that names the service in the login's notes.
QString ServiceWord()
{
    return TranslateText(CallCenter_IsACDOn() ? "ACD" : "Hoteling");
}

int OnHotelingLoginMsg(ETL_MsgQueueHelper::msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "Hoteling login message %u, wParam %u\n", msg.message, msg.wParam);
    if (auto* page = qobject_cast<CDlgHotelingLogin*>(UIManager_GetPrivateDlg("CDlgHotelingLogin")))
        page->OnLoginMessage(msg);
    return 0;
}

} // namespace

CDlgHotelingLogin::CDlgHotelingLogin(QWidget* parent) : CStandaloneWindow(parent), m_waiting(this)
{
    InitData();
    for (const auto& [first, last] : LOGIN_MESSAGES)
        EtlMsgHandler_RegisterMsgHandle(first, last, OnHotelingLoginMsg);
}

CDlgHotelingLogin::~CDlgHotelingLogin()
{
    for (const auto& [first, last] : LOGIN_MESSAGES)
        EtlMsgHandler_UnregisterMsgHandle(first, last, OnHotelingLoginMsg);
}

void CDlgHotelingLogin::InitData()
{
    PlaceList(RECT_LOGIN_LIST);
    connect(this, &CDlgBaseSubPage::RefreshSoftkey, this, &CStandaloneWindow::OnRefreshSoftkey);
    connect(this, &CDlgBaseSubPage::ProcessPageAction, this, &CStandaloneWindow::OnProcessPageAction);

    PageRows rows(this);
    m_pUserId = rows.AddEdit("User ID", EDIT_NAME, ADDRESS_INPUT_METHODS);
    m_pPassword = rows.AddSecretEdit("Password", EDIT_PASSWORD, ADDRESS_INPUT_METHODS);
    m_pAutoLogin = rows.CreateChoice(OFF_ON);
    m_pUseHost = rows.CreateChoice(OFF_ON);
    if (!CallCenter_IsACDOn()) {
        rows.Add("Auto-login", m_pAutoLogin);
    } else if (Get_ACDType() == ACD_TYPE_EXTENDED) {
        rows.Add("Auto-login", m_pAutoLogin);
        rows.Add("User Host", m_pUseHost);
    }
    rows.Show();
    GetSoftkeyData(m_vecSoftKey);
}

void CDlgHotelingLogin::Init()
{
    ShowLogin();
    SetWindowTitle(TranslateText(CallCenter_IsACDOn() ? "ACD Login" : "Guest Login"));
}

// Init() has filled the fields already; the opening reads them anew and says when they could not be read.
bool CDlgHotelingLogin::LoadPageData()
{
    return ShowLogin() || LoadFailed();
}

bool CDlgHotelingLogin::ShowLogin()
{
    if (ACD_GetAcdStatus() != AS_IDLE)
        g_bSignInPending = false; // it has landed while no window was open
    std::string userId;
    bool autoLogin = false;
    if (!Hoteling_GetUserId(&userId) || !Hoteling_IsAutoLogin(&autoLogin))
        return false;
    m_pUserId->setText(QString::fromStdString(userId));
    if (autoLogin)
        m_pPassword->setText(KEPT_PASSWORD);
    m_pAutoLogin->setCurrentIndex(m_pAutoLogin->findData(autoLogin ? 1 : 0));
    m_bLoaded = true;
    return true;
}

bool CDlgHotelingLogin::IsPasswordPlaceholder() const
{
    return m_pPassword->text() == KEPT_PASSWORD && !m_pPassword->isModified();
}

// Where the stored login could not be read, the fields may hold blanks that the user never typed: nothing is sent.
bool CDlgHotelingLogin::SavePageData()
{
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    ReturnAllEdit();
    ACDLogin login;
    login.userId = m_pUserId->text().toStdString();
    if (!IsPasswordPlaceholder())
        login.password = m_pPassword->text().toStdString();

    bool closeAfter = false;
    const int type = Get_ACDType();
    if (!CallCenter_IsACDOn()) {
        login.autoLogin = m_pAutoLogin->currentData().toBool();
    } else if (type == ACD_TYPE_EXTENDED) {
        closeAfter = ACD_GetAcdStatus() == AS_IDLE;
        login.autoLogin = m_pAutoLogin->currentData().toBool();
        login.useHost = m_pUseHost->currentData().toBool();
    } else if (type == ACD_TYPE_HOST_USER) {
        login.useHost = true;
        closeAfter = ACD_GetAcdStatus() == AS_IDLE;
    }

    if (login.userId.empty() && !(login.useHost && Get_ACDType() == ACD_TYPE_EXTENDED)) {
        ShowFailure("UserID Can't be Empty!");
        SetErrorFocus(m_pUserId);
        return false;
    }

    const QString word = ServiceWord();
    if (!CallCenter_Login(login)) {
        ShowFailure(word + ' ' + TranslateText(LOGIN_FAILED));
        return false;
    }
    g_bSignInPending = closeAfter;
    m_waiting.Wait(word + ' ' + TranslateText("Login..."), NO_TIMEOUT);
    if (closeAfter && ACD_GetAcdStatus() != AS_IDLE) {
        g_bSignInPending = false;
        OnAction("Back");
    }
    return true;
}

void CDlgHotelingLogin::OnLoginMessage(const ETL_MsgQueueHelper::msgObject& msg)
{
    const bool waiting = m_waiting.IsOpen();
    m_waiting.End(POPUPBOX_OK);
    bool failed = false;
    switch (msg.message) {
    case ACD_MESSAGE_STATUS_CHANGE:
        // A sign-in that lands after its wait has gone closes the window as one that lands during the wait does, so
        // that the window never offers to sign in an agent who is signed in. During the wait the login does it.
        if (std::exchange(g_bSignInPending, false) && msg.lParam != AS_IDLE && !waiting)
            OnAction("Back");
        break;
    case HOTELING_MESSAGE_REQ_RESULT:
        failed = msg.lParam != 0;
        break;
    case HOTELING_MESSAGE_REQ_TIMEOUT:
    case HOTELING_MESSAGE_LOGIN_REFUSED:
    case ACD_MESSAGE_LOGIN_FAILED:
    case ACD_MESSAGE_LOGIN_TIMEOUT:
        g_bSignInPending = false;
        failed = true;
        break;
    case CALLCENTER_MESSAGE_LOGIN_RESULT:
        if (auto* top = qobject_cast<CDlgHotelingLogin*>(UIManager_GetTopWindow()); top && msg.lParam == 1)
            top->OnAction("Back");
        break;
    default:
        break;
    }
    if (failed)
        ShowFailure(LOGIN_FAILED);
}

bool CDlgHotelingLogin::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    InitSoftKeyData();
    SetSoftkey(keys[SOFTKEY_BACK], "Back", "Cancel", "softkey_cancel.png");
    if (IsEditing()) {
        SetSoftkey(keys[SOFTKEY_IME], "IME", "", "softkey_ime.png");
        SetSoftkey(keys[SOFTKEY_DELETE], "IMEDELETE", "", "ime_delete.png");
    }
    SetSoftkey(keys[SOFTKEY_SAVE], "SaveData", "Login", "softkey_acd_login.png");
    ResetSetSoftKey(keys);
    return true;
}

bool CDlgHotelingLogin::OnAction(const QString& action)
{
    if (action == "Back")
        UIManager_PutPrivateDlg(this);
    else if (action == "SaveData")
        SavePageData();
    else
        RunInputAction(action);
    return true;
}
