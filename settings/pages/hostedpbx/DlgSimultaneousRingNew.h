// Adds one number to an account's simultaneous ring list, or changes or removes one, each with its answer
// confirmation. It edits a copy of the record that the numbers page queried, and sends the whole record back.
#pragma once

#include "platform/SimultaneousRing.h"
#include "settings/pages/hostedpbx/XsiRequestCycle.h"

class qCheckBox;

class CDlgSimultaneousRingNew : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgSimultaneousRingNew(QWidget* parent);

    // Null opens the page to add a number; otherwise it points to the index of the number to change.
    void BeforeSetSubPage(void* data) override;
    // To change a number: the account. To add one: the feature's switch, which the record then carries.
    void AfterSetSubPage(void* data) override;
    void SetSelectedData(int index);
    bool LoadPageData() override { return false; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& softkeys) override;
    bool OnAction(const QString& action) override;
    bool IsStatusChanged() override;
    // Sends the record and leaves; false when the number is refused.
    bool SavePageData() override;

    using CDlgBaseSubPage::IsInputDataValid;
    // Says why a number is refused, and focuses it.
    virtual bool IsInputDataValid();
    void OnReceiveMsg(const ETL_MsgQueueHelper::msgObject& msg);

private:
    enum Pending { PENDING_NONE, PENDING_READ, PENDING_SAVE, PENDING_DELETE };

    virtual void InitData();
    bool HasSelectedNumber() const;
    // Waits a while for the answer to the record sent; false when the user cancelled.
    bool WaitForAnswer(const char* text, int accountId);
    bool Refuse(const char* note);
    void OnDeleteSimultaneousRingNumber();

    qCheckBox* m_pCheckConfirmation = nullptr;
    QLineEdit* m_pEditNumber = nullptr;
    SSimultaneousRing m_stRecord;
    bool m_bEdit = false;
    int m_iIndex = -1;
    int m_iAccountId = -1;
    Pending m_ePending = PENDING_NONE;
    bool m_bAnswered = false;
    XsiWaitBox m_waitBox; // closes itself after a while
    XsiMessageRegistration m_registration;
};
