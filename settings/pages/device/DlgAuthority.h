// The user mode page: switches the phone to the admin, var or user account once the password of the chosen account
// has been typed. What the current user may see in the menus follows the mode.
#pragma once

#include "platform/SubPage.h"
#include "platform/Users.h"

class QComboBox;

class CDlgAuthority : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgAuthority(QWidget* parent);

    // False when the phone's mode cannot be read, with a note, or has no entry.
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool SaveCompleted() override;

private:
    virtual void InitData();
    UserMode ChosenMode() const;

    QComboBox* m_pCmbUserType = nullptr;
    QLineEdit* m_pEditPassword = nullptr;
    UserMode m_eLoadedMode = USER_MODE_USER;
    bool m_bSwitched = false; // by the last save
    bool m_bLoaded = false;
};
