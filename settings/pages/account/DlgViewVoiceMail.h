// Every account with its new and old voice messages, or with its registration trouble. Firing a row calls the
// account's voice mail, or leads to the numbers page while the account has no number. The rows are read once, when
// the page is built; whether the account can call is asked again at each call.
#pragma once

#include "platform/SubPage.h"

#include <vector>

class QLabel;

class CDlgViewVoiceMail : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgViewVoiceMail(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;
    // Return and the message key call the selected account's voice mail.
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool VoiceMailCallOut(int index);
    void VoiceMailItemClicked(int index, bool hasNumber);
    // Puts the cursor on the row of that account.
    void SetVoiceMailNumberFocus(int index);

private:
    void InitData();

    std::vector<QLabel*> m_counts; // that of account id i is element i
    bool m_bListRead = false;      // by the constructor, which cannot say so when it fails
};
