// What every page and bridge that talks to a hosted-PBX server through an XSI feature service shares: the
// registration of its messages, the handler that passes them on to the page in front, its own wait box, and the prompt
// for the XSI password. CXsiServicePage puts them together for a page that works on one account; pages that follow
// the cycle with their own variations use the parts.
#pragma once

#include "platform/MessageQueue.h"
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "platform/XsiServices.h"
#include "settings/pages/common/OwnedBox.h"
#include "settings/pages/common/RecordFields.h"

#include <QPointer>

#include <vector>

// The slot that the XSI password box hands the typed password to: OnSubmitXSIPassword(const QString&).
extern const char XSI_PASSWORD_SLOT[];

// The account that a page was opened for: the int that `data` points to, or the default account when there is none.
int AccountOfPage(const void* data);

// Registers a handler for single message ids, in the order given, while it lives; it unregisters them in that order.
class XsiMessageRegistration
{
public:
    XsiMessageRegistration(std::vector<unsigned> ids, MessageHandler handler);
    // For a service page: the query result, then the set-done message, then the failure.
    XsiMessageRegistration(const XsiMessageIds& ids, MessageHandler handler);
    ~XsiMessageRegistration();
    Q_DISABLE_COPY_MOVE(XsiMessageRegistration)

private:
    std::vector<unsigned> m_ids;
    MessageHandler m_handler;
};

// Gives the message to the open page of that class, but only while it is the page in front: a result for a page that
// is covered, also by another page of its own menu window, or closed, is dropped. Returns 0, a handler's answer.
template <class Page>
int PassToPageInFront(ETL_MsgQueueHelper::msgObject& msg)
{
    auto* page = qobject_cast<Page*>(UIManager_GetPrivateDlg(Page::staticMetaObject.className()));
    if (page && page->parent() == UIManager_GetTopWindow() && page->IsTopPage())
        page->OnReceiveMsg(msg);
    return 0;
}

// The "Loading. Please wait..." or "Saving. Please wait..." box of one page or bridge. A result ends this box alone,
// never one that somebody else opened, and ending it when it is not open does nothing. The box belongs to the page it
// waits for: once that page is no longer shown, covered by another page or window or closed, the box goes too, so that
// it never stands over a page that has nothing to do with it, nor waits for an answer that is dropped.
class XsiWaitBox
{
public:
    explicit XsiWaitBox(QWidget* page = nullptr) : m_pPage(page) {}

    // False when the user cancelled the box, or its page went; the caller then cancels the request.
    bool Loading();
    // A change that has been sent cannot be taken back: the box has no Cancel and takes every key until the answer
    // ends it, so the page takes no edits meanwhile. Only its page's going ends it earlier.
    void Saving();
    // Any other text, such as "Deleting. Please wait..."; returns how the box ended, `whenPageGoes` when its page went.
    POPUPBOX_RESULT Wait(const char* text);
    POPUPBOX_RESULT Wait(const QString& text, int timeMs, POPUPBOX_RESULT whenPageGoes = POPUPBOX_CANCEL);
    void End(POPUPBOX_RESULT result) { m_box.Close(result); }
    bool IsOpen() const { return m_box.IsOpen(); }
    // For a bridge that waits for whichever of its pages is in front.
    void SetPage(QWidget* page) { m_pPage = page; }

private:
    POPUPBOX_RESULT Show(const QString& text, POPUPBOX_TYPE type, int timeMs, POPUPBOX_RESULT whenPageGoes);

    QPointer<QWidget> m_pPage;
    OwnedBox m_box;
};

// Asks for an account's XSI password on behalf of a receiver whose slot OnSubmitXSIPassword(const QString&) takes the
// typed text. The box first says that the password was wrong.
class XsiPasswordPrompt
{
public:
    // False when the user cancelled the box.
    bool Ask(QObject* receiver, int accountId);
    // While the slot runs: the account whose box the password was typed in, also when boxes for several accounts are
    // stacked. -1 outside of Ask().
    int Account() const { return m_iAccount; }

    static void Store(const QString& password, int accountId);

private:
    int m_iAccount = -1;
};

// A page that shows, and may change, what the server keeps for one account. It checks that the account has XSI, asks
// for the XSI password when none is known, queries behind its wait box and handles the three messages of its service;
// a page says what it sends, and what it shows when the answer is there.
//
// A page's free handler logs the message and calls PassToPageInFront<Page>(msg); its constructor hands that handler to
// this one, which registers it for the page's life.
class CXsiServicePage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    // What follows a submitted password: the whole opening again, only the query, or nothing until the next opening.
    enum class Ending { Restart, Requery, StoreOnly };

    // The account comes as the address of an int, valid during the call; without one the page takes the default.
    void BeforeSetSubPage(void* data) override;
    void ExtraDialogInitData() override;
    void OnReceiveMsg(ETL_MsgQueueHelper::msgObject& msg);
    // Leaves the page, as Back does.
    void OnCancelInputXSIPassword();

    int AccountId() const { return m_iAccountId; }

public slots:
    void OnSubmitXSIPassword(const QString& password);

protected:
    CXsiServicePage(QWidget* parent, const XsiMessageIds& ids, MessageHandler handler, Ending ending);

    // The cycle fills the page; the base's own handler has nothing to add. A page that comes back to the front after
    // its saving box went with it cannot know whether its change was made, since an answer for a page that is not in
    // front is dropped: it asks the server again, to show what the server holds.
    void showEvent(QShowEvent* event) override;

    virtual void SendQuery() = 0;
    virtual void CancelRequest() = 0;
    // The service holds the server's answer now.
    virtual void ShowServiceData() {}
    // After the loading box, however it ended, and after the note on an account without XSI.
    virtual void AfterLoading() {}
    virtual void LogFailure(const ETL_MsgQueueHelper::msgObject& /*msg*/) {}

    // For SavePageData(): sends the change behind the saving box. The outcome comes by message.
    // Until the server's answer has come the page shows no record of the server's, only blanks or what the phone heard
    // before, and a change built from it would write those over the server's record: then nothing is sent, and the
    // page says so and asks the server again, so that the next Save can succeed.
    // A Save that changes nothing of the server's record sends nothing: it asks for no box and closes the page as a
    // successful save does, with true.
    template <typename Send>
    bool SendChange(bool changed, Send send)
    {
        if (!m_bLoaded) {
            LoadAgainBeforeSaving();
            return false;
        }
        if (!changed)
            return true;
        m_bLoading = false;
        m_bSaving = true;
        send();
        m_wait.Saving();
        if (std::exchange(m_bSaving, false)) { // the box went with the page, before the answer
            m_bLoaded = false;
            m_bLoadWhenShown = true;
        }
        return false;
    }

    int m_iAccountId = -1;
    // Whether a failure concerns the query or a change.
    bool m_bLoading = true;
    // Whether the server's answer to this page's query has come.
    bool m_bLoaded = false;
    // A change has been sent and its answer has not come.
    bool m_bSaving = false;
    bool m_bLoadWhenShown = false;

private:
    void Query();
    void AskPassword(int accountId);
    void LoadAgainBeforeSaving();

    const XsiMessageIds m_ids;
    const Ending m_ending;
    XsiWaitBox m_wait;
    XsiPasswordPrompt m_password;
    XsiMessageRegistration m_registration;
};

// A CXsiServicePage that edits one record of its service. The page binds its editors to the record's fields; when the
// server's answer is shown, a Save sends that record with what the user has changed since, so that a field left alone
// goes back to the server as it came, and an untouched Save sends nothing.
template <typename Record>
class CXsiRecordPage : public CXsiServicePage, protected RecordFields<Record>
{
protected:
    using CXsiServicePage::CXsiServicePage;

    // What the service holds for the page's account, and the change to send.
    virtual void ReadServiceRecord(Record& record) const = 0;
    virtual void SendRecord(const Record& record) = 0;

    // Fills the editors from what the service holds, and takes it as what the page loaded.
    void ShowServiceRecord()
    {
        m_served = {};
        ReadServiceRecord(m_served);
        this->ShowRecord(m_served);
    }

    bool IsChangedFromServed() const { return this->DiffersFrom(m_served); }

    // For SavePageData().
    bool SendChangedRecord()
    {
        const Record record = this->Collected(m_served);
        return SendChange(IsChangedFromServed(), [&] { SendRecord(record); });
    }

private:
    Record m_served;
};

// The number that a service forwards to: the server must accept it while the service is on, and whenever one is given.
bool IsRefusedNumber(const QString& number, bool serviceOn);
