// The settings of one SIP account: whether it is active, its names, password, servers, outbound proxy and STUN. One
// page serves every account: the action that opened it, such as "OpenSubPage(account_2)", names the account, and the
// controller reads and writes by that action.
#pragma once

#include "platform/Account.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/RecordPage.h"

class CDlgAccount : public CRecordPage<AccountDetailData>
{
    Q_OBJECT
public:
    explicit CDlgAccount(QWidget* parent);

    bool LoadPageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    // Return saves, as the Save softkey does.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shows the stored account again, unless the user has begun to change it.
    void UpdateWnd() override;

private:
    struct TextRow
    {
        const char* label;
        const char* key; // the configuration item
        std::string AccountDetailData::*member;
        EDIT_TYPE type;
        const char* inputMethods;
        EDIT_TYPE startingInputMethod;
        bool secret = false;
    };

    void InitData();
    // Without a note when the account cannot be read, since a refresh of the screen is no load the user asked for.
    bool ShowStored();
    QComboBox* AddSwitchRow(PageRows& rows, const char* label, const char* key, bool AccountDetailData::*member);
    QLineEdit* AddTextRow(PageRows& rows, const TextRow& row);
    bool ReadRecord(AccountDetailData& record) const override;
    bool WriteRecord(const AccountDetailData& record) override;

    QComboBox* m_pActivation = nullptr;
    QComboBox* m_pOutboundStatus = nullptr;
    QComboBox* m_pStunStatus = nullptr;
    QLineEdit* m_pLabel = nullptr;
    QLineEdit* m_pDisplayName = nullptr;
    QLineEdit* m_pRegisterName = nullptr;
    QLineEdit* m_pUserName = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLineEdit* m_pSipServer1 = nullptr;
    QLineEdit* m_pSipServer2 = nullptr;
    QLineEdit* m_pOutboundProxy = nullptr;
    QLineEdit* m_pStunServer = nullptr;
    // Each edit with the input method that it starts with whenever the account is shown.
    std::vector<std::pair<QLineEdit*, EDIT_TYPE>> m_edits;
};
