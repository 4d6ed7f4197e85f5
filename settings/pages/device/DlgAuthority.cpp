#include "settings/pages/device/DlgAuthority.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Config.h"
#include "platform/MessageQueue.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"

#include <QComboBox>

namespace {

constexpr unsigned MSG_USER_MODE_CHANGED = 0xA3F;

struct Account
{
    const char* nameKey;
    const char* builtInName;
    UserMode mode;
};

constexpr Account ACCOUNTS[] = {
    {"UserNameAdmin", "admin", USER_MODE_ADMIN},
    {"UserNameVar", "var", USER_MODE_VAR},
    {"UserNameUser", "user", USER_MODE_USER},
};

// A built-in name is translated; a configured one is shown as it is.
QString AccountText(const Account& account)
{
    const std::string name = configParser_GetConfigString(account.nameKey);
    return name == account.builtInName ? TranslateText(account.builtInName) : QString::fromStdString(name);
}

} // namespace

CDlgAuthority::CDlgAuthority(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgAuthority::InitData()
{
    PageRows rows(this);
    m_pCmbUserType = rows.CreateChoice({});
    for (const Account& account : ACCOUNTS)
        m_pCmbUserType->addItem(AccountText(account), QVariant::fromValue(account.mode));
    m_pCmbUserType->setCurrentIndex(-1);
    rows.Add("User Type", m_pCmbUserType);
    m_pEditPassword = rows.AddSecretEdit("Password", EDIT_PASSWORD, LOWER_CASE_INPUT_METHODS);
    rows.Show();
    m_eLoadedMode = Setting_GetUserMode();
}

bool CDlgAuthority::LoadPageData()
{
    UserMode stored = USER_MODE_USER;
    if (!Setting_GetUserMode(&stored)) {
        if (!m_bLoaded)
            ShowRowsUnread(*this);
        return LoadFailed();
    }
    ShowRowsRead(*this);
    m_eLoadedMode = stored;
    m_bLoaded = true;
    const int index = m_pCmbUserType->findData(QVariant::fromValue(m_eLoadedMode));
    if (index < 0)
        return false;
    m_pCmbUserType->setCurrentIndex(index);
    return true;
}

UserMode CDlgAuthority::ChosenMode() const
{
    return m_pCmbUserType->currentData().value<UserMode>();
}

bool CDlgAuthority::IsStatusChanged()
{
    return m_bLoaded && (ChosenMode() != m_eLoadedMode || !m_pEditPassword->text().isEmpty());
}

// Every switch, also to the mode in use, needs the password of the chosen mode's account.
bool CDlgAuthority::SavePageData()
{
    m_bSwitched = false;
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    if (!IsStatusChanged())
        return true;
    const UserMode mode = ChosenMode();
    const std::string password = qReturnEdit(m_pEditPassword).toStdString();
    if (!CommonUnits_IsPasswordMatched(Setting_GetUserNameByUserMode(mode), password)) {
        ShowFailure("Password is wrong!");
        m_pEditPassword->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!Setting_SetUserMode(mode))
        return SaveFailed();
    EtlMsgHandler_NotifyApp(true, MSG_USER_MODE_CHANGED, 0, 0);
    m_bSwitched = mode != std::exchange(m_eLoadedMode, mode);
    m_pEditPassword->clear();
    return true;
}

bool CDlgAuthority::SaveCompleted()
{
    if (m_bSwitched)
        ShowNote("User mode changed!");
    return false;
}
