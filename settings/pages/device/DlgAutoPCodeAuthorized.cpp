#include "settings/pages/device/DlgAutoPCodeAuthorized.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/AutoProvision.h"
#include "platform/EtlTrace.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "platform/WindowStack.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/WidgetUtility.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"

#include <QKeyEvent>
#include <QTextEdit>

namespace {

const QRect RECT_ATUOPCODEAUTHORIZED(QPoint(135, 0), QPoint(764, 283));
constexpr int PASSWORD_ROW = 1;
constexpr int TRACE_LEVEL = 3;

} // namespace

CDlgAutoPCodeAuthorized::CDlgAutoPCodeAuthorized(QWidget* parent) : CDlgBaseSubPage(parent)
{
    m_eWindowType = WT_SUB_PAGE;
    m_uFlags |= WF_STANDALONE;
    SetWindowTitle(TranslateText("AutoP Authority"));
    InitData();
    m_pFrameList->setGeometry(QRect(QPoint(), RECT_ATUOPCODEAUTHORIZED.size()));
}

void CDlgAutoPCodeAuthorized::InitData()
{
    qWidgetUtility::SetBackGround(this, ThemePath("common/widget/subpage_bg.png").c_str(), false);
    PageRows rows(this);
    m_pEditUserName = rows.AddEdit("User Name", EDIT_NAME, TEXT_INPUT_METHODS);
    m_pEditPassword = rows.AddSecretEdit("Password", EDIT_PASSWORD, TEXT_INPUT_METHODS);
    rows.Show();
}

void CDlgAutoPCodeAuthorized::SetData(void* /*data*/)
{
    setGeometry(RECT_ATUOPCODEAUTHORIZED);
}

// The page base already hands every action, also one emitted as ProcessPageAction(), to OnAction().
void CDlgAutoPCodeAuthorized::Init()
{
    setGeometry(RECT_ATUOPCODEAUTHORIZED);
    const char* userName = autopCode_GetUserName();
    if (!userName)
        return;
    ETL_TraceHelper::etlTrace(TRACE_LEVEL, "File:[%s] Line:[%d]", "DlgAutoPCodeAuthorized", __LINE__);
    m_pEditUserName->setText(QString::fromUtf8(userName));
    m_pFrameList->SetSelectedIndex(PASSWORD_ROW);
}

void CDlgAutoPCodeAuthorized::Uninit()
{
    UninstallAllIME();
}

bool CDlgAutoPCodeAuthorized::LoadPageData()
{
    setFocus(Qt::OtherFocusReason);
    m_pFrameList->setFocus(Qt::OtherFocusReason);
    return true;
}

void CDlgAutoPCodeAuthorized::SetSoftKeyData(std::vector<CSoftKeyBarData>& keys) const
{
    for (CSoftKeyBarData& key : keys)
        RemoveSoftkey(key);
    QWidget* focus = focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus)) {
        SetSoftkey(keys[0], "IME", "", "softkey_ime.png");
        SetSoftkey(keys[1], "IMEDELETE", "Delete", "ime_delete.png");
    }
    SetSoftkey(keys[2], "SaveData", "OK", "save.png");
}

bool CDlgAutoPCodeAuthorized::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    SetSoftKeyData(keys);
    return true;
}

bool CDlgAutoPCodeAuthorized::OnAction(const QString& action)
{
    if (action == "Back")
        OnBtnBackClick();
    else if (action == "SaveData")
        OnBtnSaveClick();
    else if (action == "IME")
        OnBtnIMEClick();
    else if (action == "IMEDELETE")
        OnBtnDeleteClick();
    else {
        app_log(LOG_PROVISIONING, LEVEL_WARNING, "handleSoftKeyAction action error(%s)!\n", qUtf8Printable(action));
        return false;
    }
    return true;
}

void CDlgAutoPCodeAuthorized::OnUIAction(const QString& action)
{
    OnAction(action);
}

void CDlgAutoPCodeAuthorized::OnBtnBackClick()
{
    UIManager_PutPrivateDlg(this);
}

// The texts go as they are: the server decides what it accepts.
void CDlgAutoPCodeAuthorized::OnBtnSaveClick()
{
    ReturnAllEdit();
    SavePageData();
    OnBtnBackClick();
}

bool CDlgAutoPCodeAuthorized::SavePageData()
{
    autopCode_SetUserName(m_pEditUserName->text().toUtf8().constData());
    autopCode_SetPassword(m_pEditPassword->text().toUtf8().constData());
    autopCode_TryToConnect();
    return true;
}

void CDlgAutoPCodeAuthorized::OnBtnIMEClick()
{
    GetMainWndInstance()->SwitchNextIMEName(focusWidget());
}

void CDlgAutoPCodeAuthorized::OnBtnDeleteClick()
{
    qOnBackspaceClicked(this);
}

bool CDlgAutoPCodeAuthorized::eventFilter(QObject* target, QEvent* event)
{
    if (!target || !event)
        return false;
    if (event->type() == QEvent::KeyPress && (target == this || isAncestorOf(qobject_cast<QWidget*>(target)))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == KEY_CANCEL) {
            OnBtnBackClick();
            return true;
        }
        if (key == KEY_OK) {
            OnBtnSaveClick();
            return true;
        }
    }
    return CDlgBaseSubPage::eventFilter(target, event);
}
