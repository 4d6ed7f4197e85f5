#include "settings/pages/device/DlgUnlockPIN.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Users.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"

#include <QLineEdit>

namespace {

constexpr char UNLOCK_PIN_KEY[] = "UnlockPIN";

std::string StoredPIN()
{
    return configParser_GetConfigString(UNLOCK_PIN_KEY);
}

// Encoded with the stored form as its reference, the right PIN gives that stored form again.
std::string Encoded(const QLineEdit* edit, const std::string& stored)
{
    return CommonUnits_EncryptedText(edit->text().toStdString(), stored);
}

} // namespace

CDlgUnlockPIN::CDlgUnlockPIN(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

CDlgUnlockPIN::~CDlgUnlockPIN()
{
    ClearEntries();
}

void CDlgUnlockPIN::InitData()
{
    PageRows rows(this);
    m_pCurrentPIN = rows.AddSecretEdit("Current PIN", EDIT_PHONE_NUMBER, LOWER_CASE_INPUT_METHODS);
    m_pNewPIN = rows.AddSecretEdit("New PIN", EDIT_PHONE_NUMBER, LOWER_CASE_INPUT_METHODS);
    m_pConfirmPIN = rows.AddSecretEdit("Confirm PIN", EDIT_PHONE_NUMBER, LOWER_CASE_INPUT_METHODS);
    rows.Show();
}

void CDlgUnlockPIN::Uninit()
{
    ClearEntries();
}

bool CDlgUnlockPIN::LoadPageData()
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgUnlockPIN::LoadPageData\n");
    for (QLineEdit* edit : {m_pCurrentPIN, m_pNewPIN, m_pConfirmPIN})
        qLineEditUtility::SetCurrentInputMethod(edit, EDIT_PHONE_NUMBER);
    return true;
}

bool CDlgUnlockPIN::IsStatusChanged()
{
    return !m_pCurrentPIN->text().isEmpty() || !m_pNewPIN->text().isEmpty() || !m_pConfirmPIN->text().isEmpty();
}

bool CDlgUnlockPIN::IsCurrentPINRight() const
{
    const std::string stored = StoredPIN();
    return Encoded(m_pCurrentPIN, stored) == stored;
}

bool CDlgUnlockPIN::IsInputDataValid(InputDataErrorInfo& info)
{
    if (!IsCurrentPINRight())
        return Refuse(info, "Current PIN is incorrect!", m_pCurrentPIN);
    if (m_pNewPIN->text() != m_pConfirmPIN->text())
        return Refuse(info, "PINs don't match!", m_pNewPIN);
    return true;
}

// The current PIN is proven here as well, so that no way to this save can change the PIN without it.
bool CDlgUnlockPIN::SavePageData()
{
    InputDataErrorInfo refused;
    if (!IsInputDataValid(refused)) {
        ShowFailure(refused.message);
        return false;
    }
    if (!configParser_SetConfigString(UNLOCK_PIN_KEY, Encoded(m_pNewPIN, StoredPIN())))
        return SaveFailed();
    ClearEntries();
    return true;
}

void CDlgUnlockPIN::ClearEntries()
{
    for (QLineEdit* edit : {m_pConfirmPIN, m_pCurrentPIN, m_pNewPIN}) {
        qReturnEdit(edit);
        edit->clear();
    }
}
