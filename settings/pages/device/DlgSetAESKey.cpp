/*
 * Ties two secret entry fields to the two members of a key record. The base page moves the values
 * between fields and record through the bound functions, and reaches the controller through the
 * read and write overrides. This class adds the input method of each field and the format check.
 */
#include "settings/pages/device/DlgSetAESKey.h"

#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/PageRows.h"

#include <QLineEdit>

namespace {

// Any text is a key, as long as it has no ":".
bool IsValidKey(const QLineEdit* edit)
{
    // An empty field passes, so a key can be left unset or removed.
    return edit->text().isEmpty() || qLineEditUtility::IsFormatValid(edit->text(), EDIT_AES_KEY);
}

} // namespace

CDlgSetAESKey::CDlgSetAESKey(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgSetAESKey::InitData()
{
    PageRows rows(this);
    m_pCommonKey = rows.AddSecretEdit("Common", EDIT_AES_KEY, LOWER_CASE_INPUT_METHODS);
    m_pMacKey = rows.AddSecretEdit("MAC-Oriented", EDIT_AES_KEY, LOWER_CASE_INPUT_METHODS);
    BindKey(&AesKeyData::commonKey, m_pCommonKey);
    BindKey(&AesKeyData::macKey, m_pMacKey);
    rows.Show();
}

void CDlgSetAESKey::BindKey(std::string AesKeyData::*member, QLineEdit* edit)
{
    // The functions are kept by the binding after this call has ended, so they capture the field
    // pointer by value; a reference to the parameter would dangle.
    Bind(
        member, edit, [edit](const std::string& key) { LoadFieldText(edit, key); },
        [edit] { return TrimmedFieldText(edit); });
}

bool CDlgSetAESKey::LoadPageData()
{
    // The input method is set again on each load, before the record is read, so it is set even
    // when reading fails.
    for (QLineEdit* edit : {m_pCommonKey, m_pMacKey})
        qLineEditUtility::SetCurrentInputMethod(edit, EDIT_AES_KEY);
    return CRecordPage::LoadPageData();
}

// Keys that only gained or lost blanks at their ends are the same keys.
bool CDlgSetAESKey::SavePageData()
{
    return SaveIfChanged();
}

bool CDlgSetAESKey::IsInputDataValid(InputDataErrorInfo& info)
{
    // The fields are checked in the order of their rows, and the first bad one is refused: with
    // both wrong, only the common key is named.
    if (!IsValidKey(m_pCommonKey))
        return Refuse(info, "Common is invalid!", m_pCommonKey);
    if (!IsValidKey(m_pMacKey))
        return Refuse(info, "MAC oriented is invalid!", m_pMacKey);
    return true;
}

bool CDlgSetAESKey::ReadRecord(AesKeyData& record) const
{
    return NS_SETTING::CSetAesKeyController::GetInstance()->GetAesKeyData(&record);
}

bool CDlgSetAESKey::WriteRecord(const AesKeyData& record)
{
    return NS_SETTING::CSetAesKeyController::GetInstance()->SetAesKeyData(record);
}
