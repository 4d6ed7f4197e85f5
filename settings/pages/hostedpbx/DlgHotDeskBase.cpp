#include "settings/pages/hostedpbx/DlgHotDeskBase.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/WindowStack.h"
#include "settings/frame/MainWnd.h"
#include "settings/pages/common/FeatureCodes.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/Softkeys.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int LOG_HOT_DESKING = 50;
const QRect RECT_HOTDESK(QPoint(135, 0), QPoint(764, 283));
const QRect RECT_HOTDESK_NONE(QPoint(380, 13), QPoint(510, 143));

struct FieldForm
{
    const char* label;
    const char* key;
    const char* wizardKey;
    EDIT_TYPE type;
    const char* inputMethods;
    std::string HotDeskBaseData::*member;
};

// In the order of the rows. Both servers hang on one key.
const FieldForm FIELD_FORMS[CDlgHotDeskBase::FIELD_COUNT] = {
    {"Register Name", "HotDeskingRegisterName", "Start_HotDeskingRegisterName", EDIT_ACCOUNT_NAME, DIAL_INPUT_METHODS,
     &HotDeskBaseData::registerName},
    {"User Name", "HotDeskingUserName", "Start_HotDeskingUserName", EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS,
     &HotDeskBaseData::userName},
    {"Password", "HotDeskingPassword", "Start_HotDeskingPassword", EDIT_PASSWORD, LOWER_CASE_INPUT_METHODS,
     &HotDeskBaseData::password},
    {"SIP Server1", "HotDeskingSipServer", "Start_HotDeskingSipServer", EDIT_SIP_SERVER, TEXT_INPUT_METHODS,
     &HotDeskBaseData::sipServer1},
    {"SIP Server2", "HotDeskingSipServer", "Start_HotDeskingSipServer", EDIT_SIP_SERVER, TEXT_INPUT_METHODS,
     &HotDeskBaseData::sipServer2},
    {"Outbound Proxy", "HotDeskingOutbound", "Start_HotDeskingOutbound", EDIT_LONG_SERVER_NAME, TEXT_INPUT_METHODS,
     &HotDeskBaseData::outboundProxy},
};

QString Trimmed(const QLineEdit* edit)
{
    return edit->text().trimmed();
}

// Empty after trimming, or malformed.
bool IsUnusable(const QLineEdit* edit, EDIT_TYPE type)
{
    return Trimmed(edit).isEmpty() || !qLineEditUtility::IsFormatValid(edit->text(), type);
}

} // namespace

CDlgHotDeskBase::CDlgHotDeskBase(QWidget* parent) : CStandaloneWindow(parent)
{
    SetWindowTitle(TranslateText("Hot Desking"));
    InitData();
    PlaceList(RECT_HOTDESK);
}

void CDlgHotDeskBase::InitData()
{
    m_pFrameList->Clear(true);
    m_vecWidgets.clear();

    m_pNoneLabel = new QLabel(TranslateText("None"), this);
    m_pNoneLabel->setGeometry(RECT_HOTDESK_NONE);
    m_pNoneLabel->setAlignment(Qt::AlignCenter);
    m_pNoneLabel->hide();

    const bool wizard = hotDesking_IsLogonWizard();
    PageRows rows(this);
    for (int field = 0; field < FIELD_COUNT; ++field) {
        const FieldForm& form = FIELD_FORMS[field];
        if (configParser_GetConfigInt(wizard ? form.wizardKey : form.key) != 1)
            continue;
        m_fields[field] = field == PASSWORD ? rows.AddSecretEdit(form.label, form.type, form.inputMethods)
                                            : rows.AddEdit(form.label, form.type, form.inputMethods);
    }
    rows.Show();

    if (m_pFrameList->GetTotalDataCount() == 0)
        m_pNoneLabel->show();
    SetSoftKeyData();
}

void CDlgHotDeskBase::Init()
{
    m_connections = {
        connect(this, &CDlgBaseSubPage::RefreshSoftkey, this, &CStandaloneWindow::OnRefreshSoftkey),
        connect(this, &CDlgBaseSubPage::ProcessPageAction, this, &CDlgHotDeskBase::OnUIAction),
    };
    SetData();
}

void CDlgHotDeskBase::Uninit()
{
    UninstallAllIME();
    m_pFrameList->Clear(true);
    m_vecWidgets.clear();
    for (QLineEdit*& field : m_fields) {
        if (!field)
            continue;
        field->setParent(nullptr);
        field->deleteLater();
        field = nullptr;
    }
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
}

void CDlgHotDeskBase::SetData()
{
    setGeometry(RECT_HOTDESK);
}

bool CDlgHotDeskBase::LoadPageData()
{
    setFocus(Qt::OtherFocusReason);
    m_pFrameList->setFocus(Qt::OtherFocusReason);
    return true;
}

bool CDlgHotDeskBase::IsInputDataValid(InputDataErrorInfo& info)
{
    if (const QLineEdit* name = FieldEdit(REGISTER_NAME); name && IsUnusable(name, EDIT_ACCOUNT_NAME))
        return Refuse(info, "Register name is invalid!", FieldEdit(REGISTER_NAME));
    if (const QLineEdit* user = FieldEdit(USER_NAME); user && IsUnusable(user, EDIT_ACCOUNT_NAME))
        return Refuse(info, "User name is invalid!", FieldEdit(USER_NAME));
    if (const QLineEdit* password = FieldEdit(PASSWORD);
        password && !password->text().isEmpty() && !qLineEditUtility::IsFormatValid(password->text(), EDIT_PASSWORD))
        return Refuse(info, "Password is invalid!", FieldEdit(PASSWORD));

    QLineEdit* first = FieldEdit(SIP_SERVER1);
    QLineEdit* second = FieldEdit(SIP_SERVER2);
    if (first && second && IsUnusable(first, EDIT_SIP_SERVER) && IsUnusable(second, EDIT_SIP_SERVER)) {
        // The one to blame is the first that holds something; with neither, the first.
        if (Trimmed(first).isEmpty() && !Trimmed(second).isEmpty())
            return Refuse(info, "SIP server2 is invalid!", second);
        return Refuse(info, "SIP server1 is invalid!", first);
    }
    return true;
}

void CDlgHotDeskBase::GetCurrentPageData(HotDeskBaseData& data) const
{
    for (int field = 0; field < FIELD_COUNT; ++field) {
        const bool serverPair = field == SIP_SERVER1 || field == SIP_SERVER2;
        if (!m_fields[field] || (serverPair && !(FieldEdit(SIP_SERVER1) && FieldEdit(SIP_SERVER2))))
            continue;
        data.*FIELD_FORMS[field].member = Trimmed(m_fields[field]).toStdString();
    }
    if (FieldEdit(OUTBOUND_PROXY))
        data.outboundEnabled = !data.outboundProxy.empty();
}

bool CDlgHotDeskBase::SavePageData()
{
    HotDeskBaseData data;
    if (!HotDesk_Data(data))
        return SaveFailed();
    GetCurrentPageData(data);
    return HotDesk_Save(data) || SaveFailed();
}

bool CDlgHotDeskBase::GetSoftkeyData(std::vector<CSoftKeyBarData>& /*keys*/)
{
    SetSoftKeyData();
    return true;
}

void CDlgHotDeskBase::SetSoftKeyData()
{
    InitSoftKeyData();
    if (IsEditing()) {
        SetSoftkey(m_vecSoftKey[0], "IME", "", "softkey_ime.png");
        SetSoftkey(m_vecSoftKey[1], "IMEDELETE", "Delete", "ime_delete.png");
    }
    SetSoftkey(m_vecSoftKey[2], "SaveData", "Save", "save.png");
}

void CDlgHotDeskBase::UpdateSoftkeyBySelectedItemType()
{
    emit RefreshSoftkey();
}

bool CDlgHotDeskBase::OnAction(const QString& action)
{
    if (action == "Back") {
        OnBtnBackClick();
    } else if (action == "SaveData") {
        OnBtnSaveClick();
    } else if (action == "IME") {
        OnBtnIMEClick();
    } else if (action == "IMEDELETE") {
        OnBtnDeleteClick();
    } else {
        app_log(LOG_HOT_DESKING, LEVEL_WARNING, "handleSoftKeyAction action error(%s)!\n", qUtf8Printable(action));
        return false;
    }
    return true;
}

void CDlgHotDeskBase::OnBtnBackClick()
{
    UIManager_PutPrivateDlg(this);
}

void CDlgHotDeskBase::OnUIAction(const QString& action)
{
    OnAction(action);
}

void CDlgHotDeskBase::OnBtnIMEClick()
{
    GetMainWndInstance()->SwitchNextIMEName(focusWidget());
}

void CDlgHotDeskBase::OnBtnDeleteClick()
{
    qOnBackspaceClicked(this);
}

void CDlgHotDeskBase::OnBtnSaveClick()
{
    ReturnAllEdit();
    InputDataErrorInfo info;
    if (!IsInputDataValid(info)) {
        SetErrorFocus(info.widget);
        ShowMessage(info.message, NOTE_MS);
        return;
    }
    if (!SavePageData())
        return;
    ShowNote("Success Saved!");
    OnBtnBackClick();
}
