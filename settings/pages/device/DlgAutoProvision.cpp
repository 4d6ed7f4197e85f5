#include "settings/pages/device/DlgAutoProvision.h"

#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"

namespace {

NS_SETTING::CAutoProvisionController* Controller()
{
    return NS_SETTING::CAutoProvisionController::GetInstance();
}

} // namespace

CDlgAutoProvision::CDlgAutoProvision(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgAutoProvision::InitData()
{
    PageRows rows(this);
    m_pEditUrl = rows.AddEdit("URL", EDIT_URL, TEXT_INPUT_METHODS);
    m_pEditUserName = rows.AddEdit("User Name", EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS);
    m_pEditPassword = rows.AddSecretEdit("Password", EDIT_PASSWORD, LOWER_CASE_INPUT_METHODS);
    rows.Show();
}

void CDlgAutoProvision::SetCurrentPageData(AutoProvisionData& data)
{
    LoadFieldText(m_pEditUserName, data.userName);
    LoadFieldText(m_pEditUrl, data.url);
    LoadFieldText(m_pEditPassword, data.password);
}

void CDlgAutoProvision::GetCurrentPageData(AutoProvisionData& data) const
{
    data.userName = TrimmedFieldText(m_pEditUserName);
    data.url = TrimmedFieldText(m_pEditUrl);
    data.password = TrimmedFieldText(m_pEditPassword);
}

bool CDlgAutoProvision::ComparePageData(const AutoProvisionData& first, const AutoProvisionData& second) const
{
    return first.userName == second.userName && first.url == second.url && first.password == second.password;
}

bool CDlgAutoProvision::LoadPageData()
{
    qLineEditUtility::SetCurrentInputMethod(m_pEditUrl, EDIT_URL);
    qLineEditUtility::SetCurrentInputMethod(m_pEditUserName, EDIT_NAME);
    qLineEditUtility::SetCurrentInputMethod(m_pEditPassword, EDIT_PASSWORD);
    AutoProvisionData stored;
    if (!Controller()->GetAutoProvisionData(&stored)) {
        if (!m_bLoaded)
            ShowRowsUnread(*this);
        return LoadFailed();
    }
    ShowRowsRead(*this);
    m_stored = stored;
    m_bLoaded = true;
    SetCurrentPageData(m_stored);
    return true;
}

bool CDlgAutoProvision::IsStatusChanged()
{
    AutoProvisionData shown;
    GetCurrentPageData(shown);
    return m_bLoaded && !ComparePageData(shown, m_stored);
}

bool CDlgAutoProvision::IsInputDataValid(InputDataErrorInfo& info)
{
    if (!m_pEditUrl->text().isEmpty() && !qLineEditUtility::IsFormatValid(m_pEditUrl->text(), EDIT_URL))
        return Refuse(info, "URL is invalid!", m_pEditUrl);
    if (!m_pEditUserName->text().isEmpty() && !qLineEditUtility::IsFormatValid(m_pEditUserName->text(), EDIT_NAME))
        return Refuse(info, "User name is invalid!", m_pEditUserName);
    if (!m_pEditPassword->text().isEmpty() && !qLineEditUtility::IsFormatValid(m_pEditPassword->text(), EDIT_PASSWORD))
        return Refuse(info, "Password is invalid!", m_pEditPassword);
    return true;
}

// What could not be read is never replaced, and the page's copy follows only what was written.
bool CDlgAutoProvision::SavePageData()
{
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    if (!IsStatusChanged())
        return true;
    AutoProvisionData edited;
    GetCurrentPageData(edited);
    if (!Controller()->SetAutoProvisionData(edited))
        return SaveFailed();
    m_stored = edited;
    return true;
}

bool CDlgAutoProvision::SaveCompleted()
{
    if (m_ePageMode == PAGE_MODE_WIZARD || m_pEditUrl->text().trimmed().isEmpty())
        return true;
    if (Confirm("Auto provision now?"))
        Controller()->BeginAutoProvision();
    return false;
}

bool CDlgAutoProvision::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    if (m_ePageMode == PAGE_MODE_NORMAL)
        SetSoftkey(keys[SOFTKEY_SAVE], "SaveData", "Save", "save.png");
    else if (m_ePageMode == PAGE_MODE_WIZARD)
        SetSoftkey(keys[SOFTKEY_SAVE], "NextPage", "OK", "softkey_zero_next.png");
    return true;
}
