// The set password page: changes the login password of the current user, once the current one has been typed and
// the new one has been typed twice alike.
#pragma once

#include "platform/Passwords.h"
#include "platform/SubPage.h"

class CDlgSetPassword : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgSetPassword(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;

private:
    virtual void InitData();
    // False, with the record untouched, when the two new entries differ.
    bool GetPageData(PasswordData* data) const;

    QLineEdit* m_pEditCurrent = nullptr;
    QLineEdit* m_pEditNew = nullptr;
    QLineEdit* m_pEditConfirm = nullptr;
};
