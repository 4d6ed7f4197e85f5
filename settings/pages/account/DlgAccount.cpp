#include "settings/pages/account/DlgAccount.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"

#include <QKeyEvent>

namespace {

bool IsEnabled(const QComboBox* box)
{
    return box->currentData().toBool();
}

bool IsUsableServer(const QLineEdit* server)
{
    const QString text = server->text().trimmed();
    return !text.isEmpty() && qLineEditUtility::IsFormatValid(text, EDIT_SIP_SERVER);
}

} // namespace

CDlgAccount::CDlgAccount(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgAccount::InitData()
{
    using A = AccountDetailData;
    PageRows rows(this);
    m_pActivation = AddSwitchRow(rows, "Activation", "RegisterLineActive", &A::active);
    m_pLabel = AddTextRow(
        rows, {"Label", "RegisterAccountLabel", &A::label, EDIT_ACCOUNT_NAME, NAME_INPUT_METHODS, EDIT_NAME});
    m_pDisplayName = AddTextRow(rows, {"Display Name", "RegisterDisplayName", &A::displayName, EDIT_ACCOUNT_NAME,
                                       NAME_INPUT_METHODS, EDIT_NAME});
    m_pRegisterName = AddTextRow(rows, {"Register Name", "RegisterName", &A::registerName, EDIT_ACCOUNT_NAME,
                                        DIAL_INPUT_METHODS, EDIT_DIAL_NUMBER});
    m_pUserName = AddTextRow(
        rows, {"User Name", "RegisterUserName", &A::userName, EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS, EDIT_DIAL_NUMBER});
    m_pPassword = AddTextRow(rows, {"Password", "RegisterAccountPassword", &A::password, EDIT_PASSWORD,
                                    LOWER_CASE_INPUT_METHODS, EDIT_PASSWORD, true});
    m_pSipServer1 = AddTextRow(rows, {"SIP Server1", "RegisterSipServer", &A::sipServer1, EDIT_SIP_SERVER,
                                      TEXT_INPUT_METHODS, EDIT_SERVER_NAME});
    m_pSipServer2 = AddTextRow(rows, {"SIP Server2", "RegisterSipServer", &A::sipServer2, EDIT_SIP_SERVER,
                                      TEXT_INPUT_METHODS, EDIT_SERVER_NAME});
    m_pOutboundStatus =
        AddSwitchRow(rows, "Outbound Status", "RegisterEnabledOutboundProxyServer", &A::outboundEnabled);
    m_pOutboundProxy = AddTextRow(rows, {"Outbound Proxy", "RegisterOutboundProxyServer", &A::outboundProxy,
                                         EDIT_LONG_SERVER_NAME, TEXT_INPUT_METHODS, EDIT_SERVER_NAME});
    m_pStunStatus = AddSwitchRow(rows, "STUN Status", "RegisterNATTraversal", &A::stunEnabled);
    m_pStunServer = AddTextRow(rows, {"STUN Server", "RegisterSTUNServer", &A::stunServer, EDIT_SERVER_NAME,
                                      TEXT_INPUT_METHODS, EDIT_SERVER_NAME});
    rows.Show();
}

QComboBox* CDlgAccount::AddSwitchRow(PageRows& rows, const char* label, const char* key,
                                     bool AccountDetailData::*member)
{
    QComboBox* box = rows.CreateChoice({{"Disabled", false}, {"Enabled", true}});
    rows.Add(label, box).key = key;
    Bind(member, box);
    return box;
}

// Text that the user types is stored without its leading and trailing blanks; a text left alone goes back as it came.
QLineEdit* CDlgAccount::AddTextRow(PageRows& rows, const TextRow& row)
{
    QLineEdit* edit =
        row.secret ? rows.CreateSecretEdit(row.type, row.inputMethods) : rows.CreateEdit(row.type, row.inputMethods);
    rows.Add(row.label, edit).key = row.key;
    Bind(
        row.member, edit, [edit](const std::string& text) { LoadFieldText(edit, text); },
        [edit] { return TrimmedFieldText(edit); });
    m_edits.emplace_back(edit, row.startingInputMethod);
    return edit;
}

bool CDlgAccount::LoadPageData()
{
    return ShowStored() || LoadFailed();
}

bool CDlgAccount::ShowStored()
{
    for (const auto& [edit, inputMethod] : m_edits)
        qLineEditUtility::SetCurrentInputMethod(edit, inputMethod);
    return LoadRecord();
}

void CDlgAccount::UpdateWnd()
{
    const bool typing =
        std::any_of(m_edits.begin(), m_edits.end(), [](const auto& edit) { return qIsPreedit(edit.first); });
    if (!typing && IsUntouched())
        ShowStored();
    CRecordPage::UpdateWnd();
}

// Nothing is checked on an account that is not being activated. One usable SIP server is enough, whichever it is.
bool CDlgAccount::IsInputDataValid(InputDataErrorInfo& info)
{
    if (!IsEnabled(m_pActivation))
        return true;
    if (!CheckFields(info, {{m_pLabel, EDIT_ACCOUNT_NAME, "Label is invalid!", false},
                            {m_pDisplayName, EDIT_ACCOUNT_NAME, "Display name is invalid!", false},
                            {m_pRegisterName, EDIT_ACCOUNT_NAME, "Register name is invalid!", false},
                            {m_pUserName, EDIT_ACCOUNT_NAME, "User name is invalid!"}}))
        return false;
    if (!IsUsableServer(m_pSipServer1) && !IsUsableServer(m_pSipServer2))
        return Refuse(info, "SIP server1 is invalid!", m_pSipServer1);
    if (IsEnabled(m_pOutboundStatus) &&
        !CheckFields(info, {{m_pOutboundProxy, EDIT_LONG_SERVER_NAME, "Outbound proxy is invalid!"}}))
        return false;
    return !IsEnabled(m_pStunStatus) ||
           CheckFields(info, {{m_pStunServer, EDIT_SERVER_NAME, "STUN server is invalid!"}});
}

bool CDlgAccount::eventFilter(QObject* watched, QEvent* event)
{
    if (event && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
        emit ProcessPageAction("SaveData");
        return true;
    }
    return CRecordPage::eventFilter(watched, event);
}

bool CDlgAccount::ReadRecord(AccountDetailData& record) const
{
    return NS_SETTING::CAccountController::GetInstance()->GetAccountByClickAction(&record, m_strSubPageAction);
}

bool CDlgAccount::WriteRecord(const AccountDetailData& record)
{
    return NS_SETTING::CAccountController::GetInstance()->SetAccountByClickAction(m_strSubPageAction, record);
}
