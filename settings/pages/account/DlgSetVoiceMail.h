// The voice-mail number of each account, one edit per account. While the keypad is locked the numbers are shown but
// cannot be changed. The accounts and the lock are taken as they were when the page was built.
#pragma once

#include "platform/SubPage.h"

class CDlgSetVoiceMail : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgSetVoiceMail(QWidget* parent);

    // Puts the cursor on the row of that account.
    void SetVoiceMailNumberFocus(int index);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    // The message key does nothing here.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitData();

    std::vector<QLineEdit*> m_edits; // that of account id i is element i
    bool m_bListRead = false;
};
