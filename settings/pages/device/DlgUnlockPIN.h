// The unlock PIN page: the user proves the current PIN that unlocks the keypad lock and types a new one twice. The PIN
// is kept only in its one-way encoded form, and no PIN that was typed outlives the page.
#pragma once

#include "platform/SubPage.h"

class CDlgUnlockPIN : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgUnlockPIN(QWidget* parent);
    ~CDlgUnlockPIN() override;

    void Uninit() override;
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;

private:
    void InitData();
    bool IsCurrentPINRight() const;
    void ClearEntries();

    QLineEdit* m_pCurrentPIN = nullptr;
    QLineEdit* m_pNewPIN = nullptr;
    QLineEdit* m_pConfirmPIN = nullptr;
};
