/*
 * Takes the current password and the new one twice, and changes the password of the user whose
 * mode is active. A save checks the current password first, then that both new entries agree, and
 * only then calls the controller; the first failure ends it with its own message. Failed saves
 * leave the entries as typed, while success clears them.
 */
#include "settings/pages/device/DlgSetPassword.h"

#include "platform/Users.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"

namespace {

// The box stays until the user closes it. Always false, the answer of the save then.
bool Fail(const char* message)
{
    KeepFailureNote(message);
    ShowMessage(message);
    return false;
}

} // namespace

CDlgSetPassword::CDlgSetPassword(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgSetPassword::InitData()
{
    PageRows rows(this);
    m_pEditCurrent = rows.AddSecretEdit("Current Password", EDIT_PASSWORD, LOWER_CASE_INPUT_METHODS);
    m_pEditNew = rows.AddSecretEdit("New Password", EDIT_PASSWORD, LOWER_CASE_INPUT_METHODS);
    m_pEditConfirm = rows.AddSecretEdit("Confirm Password", EDIT_PASSWORD, LOWER_CASE_INPUT_METHODS);
    rows.Show();
}

bool CDlgSetPassword::LoadPageData()
{
    // No stored password is read: loading only sets the input method of each field.
    for (QLineEdit* edit : {m_pEditCurrent, m_pEditNew, m_pEditConfirm})
        qLineEditUtility::SetCurrentInputMethod(edit, EDIT_PASSWORD);
    return true;
}

bool CDlgSetPassword::IsStatusChanged()
{
    // There is no stored value to compare with, so any text in any field counts as a change.
    return !m_pEditCurrent->text().isEmpty() || !m_pEditNew->text().isEmpty() || !m_pEditConfirm->text().isEmpty();
}

bool CDlgSetPassword::IsInputDataValid(InputDataErrorInfo& info)
{
    if (!m_pEditNew->text().isEmpty() && !qLineEditUtility::IsFormatValid(m_pEditNew->text(), EDIT_PASSWORD))
        return Refuse(info, "New password is invalid!", m_pEditNew);
    return true;
}

bool CDlgSetPassword::GetPageData(PasswordData* data) const
{
    // Compared before the record is filled, so "abc1" against "abc2" leaves it as it was.
    if (!data || m_pEditConfirm->text() != m_pEditNew->text())
        return false;
    data->currentPassword = m_pEditCurrent->text().toStdString();
    // Both new entries are equal by now, so either could be taken.
    data->newPassword = m_pEditConfirm->text().toStdString();
    return true;
}

bool CDlgSetPassword::SavePageData()
{
    // The user is looked up at each save, and the same name serves the check and the change.
    const std::string user = Setting_GetUserNameByUserMode(Setting_GetUserMode());
    if (!CommonUnits_IsPasswordMatched(user, m_pEditCurrent->text().toStdString()))
        return Fail("The old password is incorrect!");
    PasswordData data;
    if (!GetPageData(&data))
        return Fail("Confirm password must be the same with the new password!");
    if (!NS_SETTING::CSetPasswordController::GetInstance()->SetPassword(user, data))
        return Fail("Failed to modify password!");
    // Emptied fields make the page count as unchanged, and the passwords do not stay in them.
    for (QLineEdit* edit : {m_pEditConfirm, m_pEditCurrent, m_pEditNew})
        edit->clear();
    return true;
}
