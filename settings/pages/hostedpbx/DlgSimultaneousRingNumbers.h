// The simultaneous ring feature of one account: a status switch and up to ten numbers that ring together with the
// phone. The page queries the account's record from the server, switches the feature, deletes all numbers, and opens
// the number editor to add or change one.
#pragma once

#include "platform/SimultaneousRing.h"
#include "settings/pages/hostedpbx/XsiRequestCycle.h"

class qCheckBox;

class CDlgSimultaneousRingNumbers : public CDlgBaseSubPage, private RecordFields<SSimultaneousRing>
{
    Q_OBJECT
public:
    explicit CDlgSimultaneousRingNumbers(QWidget* parent);

    void BeforeSetSubPage(void* data) override;
    void ExtraDialogInitData() override;
    bool LoadPageData() override { return false; }
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& softkeys) override;
    bool OnAction(const QString& action) override;
    bool eventFilter(QObject* target, QEvent* event) override;

    void OnReceiveMsg(ETL_MsgQueueHelper::msgObject& msg);
    void OnCancelInputXSIPassword();

public slots:
    void OnSubmitXSIPassword(const QString& password);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void PopupMsgBox(const QVariant& text);

private:
    // Which request a failure belongs to.
    enum Pending { PENDING_NONE, PENDING_QUERY, PENDING_SAVE, PENDING_DELETE_ALL };

    virtual void InitData();
    // The rows of what the service holds for the account.
    void GetSimultaneousRingNumbers();
    void DownloadSimData();
    bool OnAdd();
    void OnEdit();
    void OnDeleteAll();
    // False, after saying so and asking the server again, while the server's record has not come: the page then shows
    // blanks or what the phone heard before, and a change built from them would write them over the server's numbers.
    bool HasServerRecord();

    qCheckBox* m_pCheckStatus = nullptr;
    SSimultaneousRing m_stRecord;
    int m_iAccountId = -1;
    Pending m_ePending = PENDING_NONE;
    XsiWaitBox m_box;
    OwnedBox m_savingNote;
    XsiPasswordPrompt m_password;
    XsiMessageRegistration m_registration;
    bool m_bShownBefore = false;
    bool m_bLoaded = false;
    bool m_bSaving = false; // the page's own change is sent and its answer has not come
    bool m_bSent = false;   // the page's own change is sent and its record has not been shown since
};
