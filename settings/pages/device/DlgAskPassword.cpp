#include "settings/pages/device/DlgAskPassword.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/PageRows.h"

CDlgAskPassword::CDlgAskPassword(QWidget* parent) : CDlgBaseSubPage(parent)
{
    m_eWindowType = WT_SUB_PAGE;
    InitData();
}

void CDlgAskPassword::InitData()
{
    PageRows rows(this);
    m_pPasswordEdit = rows.AddSecretEdit("Password", EDIT_PASSWORD, TEXT_INPUT_METHODS);
    rows.Show();
}

void CDlgAskPassword::SetData(void* /*data*/)
{
    SetWindowTitle(TranslateText("Enter Password"));
}

void CDlgAskPassword::Init()
{
    m_pPasswordEdit->clear();
}

void CDlgAskPassword::Uninit()
{
    disconnect(this, &CDlgAskPassword::SubmitPassword, nullptr, nullptr);
}

bool CDlgAskPassword::IsInputDataValid(InputDataErrorInfo& info)
{
    const QString text = m_pPasswordEdit->text();
    if (text.isEmpty())
        return Refuse(info, "Password can't be empty", m_pPasswordEdit);
    if (text.trimmed().isEmpty())
        return Refuse(info, "Password can't have space only", m_pPasswordEdit);
    if (!qLineEditUtility::IsFormatValid(text, EDIT_PASSWORD))
        return Refuse(info, "Password is invalid!", m_pPasswordEdit);
    return true;
}

bool CDlgAskPassword::SavePageData()
{
    emit SubmitPassword(m_pPasswordEdit->text().toStdString());
    return true;
}

void CDlgAskPassword::OnBack()
{
    emit CancelInputPassword();
}

bool CDlgAskPassword::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    keys[SOFTKEY_SAVE].title = TranslateText("OK");
    return true;
}

bool CDlgAskPassword::eventFilter(QObject* target, QEvent* event)
{
    return target && event && CDlgBaseSubPage::eventFilter(target, event);
}
