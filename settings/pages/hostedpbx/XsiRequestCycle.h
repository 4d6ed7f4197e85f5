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

#include <functional>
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

// The changes that pages have sent to a server and whose saving box went with its page, covered or closed, before the
// answer came. Such a change goes on; its answer finds no page that waits for it, so it is settled here, and a failure
// is said in a note wherever the user is. The page asks the server again once it is back in front.
namespace XsiChangesOnTheirWay {

// Follows the change that a page of that class sent for the account, until its answer comes; -1 stands for the account
// that the service chooses. The page's handler stays registered for the answer meanwhile, also once the page is gone.
void Follow(const char* pageClass, const XsiMessageIds& ids, MessageHandler handler, int accountId);
// For the page's handler, before the page sees the message: true when it is the answer to a followed change of that
// class, oldest first, which is then settled. Services tell the account of a failure only, so a confirmation settles
// the oldest change of the class.
bool Settle(const char* pageClass, const ETL_MsgQueueHelper::msgObject& msg);
// Whether a change of the service with these messages is on its way, which the service's cancel would drop too. The
// services that share a failure message share their cancel.
bool IsAnyFor(const XsiMessageIds& ids);
// Stops following the changes of that class: a page of it waits in front for a change of its own and takes the
// answers. A change left behind is answered before the page can have loaded and sent another, so one still followed
// then is one whose request was dropped, as a restart of the services drops them, and it would take the page's answer.
void Forget(const char* pageClass);
// Whether a change of that class is followed.
bool IsFollowing(const char* pageClass);
// Calls `then` in the receiver's thread, once no change of that class is followed any more: at once when none is.
void WhenSettled(const char* pageClass, QObject* receiver, std::function<void()> then);

} // namespace XsiChangesOnTheirWay

// Gives the message to the open page of that class, but only while it is the page in front: a result for a page that
// is covered, also by another page of its own menu window, or closed, is dropped, and the answer to a change that the
// page left behind is settled without it. Returns 0, a handler's answer.
template <class Page>
int PassToPageInFront(ETL_MsgQueueHelper::msgObject& msg)
{
    const char* pageClass = Page::staticMetaObject.className();
    if (XsiChangesOnTheirWay::Settle(pageClass, msg))
        return 0;
    auto* page = qobject_cast<Page*>(UIManager_GetPrivateDlg(pageClass));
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

// The wait of a page for the answer to the changes that it has sent. While the page is in front its saving box stands
// and the page takes the answer, and calls Answered() then. When the box goes with the page first, the changes go on
// without it (XsiChangesOnTheirWay) and the page is reloaded once it is back in front and they have been answered,
// since it cannot know the outcome: what it shows is then what the server holds. Until then it shows what it sent.
class XsiChangeWait : public QObject
{
public:
    XsiChangeWait(CDlgBaseSubPage* page, XsiWaitBox& box, const XsiMessageIds& ids, MessageHandler handler,
                  std::function<void()> reload);

    // After the page has sent its changes for these accounts. A box that the user may cancel gives POPUPBOX_CANCEL
    // then, and the caller cancels the request; otherwise it ends when the answer ends it or the page goes.
    POPUPBOX_RESULT Wait(const std::vector<int>& accounts, bool cancellable);
    // The page has the answer to its change.
    void Answered() { m_bWaiting = false; }
    // Whether the page's saving box stands for a change that has no answer yet.
    bool IsWaiting() const { return m_bWaiting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks the server again while the page is in front, but not before the changes that went on without it have been
    // answered: an answer to a query sent before then may tell the record as it was before them.
    void ReloadInFront();

    CDlgBaseSubPage* m_pPage;
    XsiWaitBox& m_box;
    const XsiMessageIds m_ids;
    const MessageHandler m_handler;
    const std::function<void()> m_reload;
    bool m_bWaiting = false;
    bool m_bReload = false;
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

    // The cycle fills the page; the base's own handler has nothing to add.
    void showEvent(QShowEvent* /*event*/) override {}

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
        send();
        m_changeWait.Wait({m_iAccountId}, false);
        return false;
    }

    int m_iAccountId = -1;
    // Whether a failure concerns the query or a change.
    bool m_bLoading = true;
    // Whether the server's answer to this page's query has come.
    bool m_bLoaded = false;

private:
    void Query();
    // Asks the server again, as when the page opened.
    void Reload();
    void AskPassword(int accountId);
    void LoadAgainBeforeSaving();

    const XsiMessageIds m_ids;
    const Ending m_ending;
    XsiWaitBox m_wait;
    XsiChangeWait m_changeWait;
    XsiPasswordPrompt m_password;
    XsiMessageRegistration m_registration;
};

// A CXsiServicePage that edits one record of its service. The page binds its editors to the record's fields; when the
// server's answer is shown, a Save sends that record with what the user has changed since, so that a field left alone
// goes back to the server as it came, and an untouched Save sends nothing.
//
// What the user typed before the server's record came, on a page whose load was cancelled or failed, is kept when
// the record comes: the fields that the user changed keep their values and the others show the server's, and the next
// Save sends them. The user typed them to be saved, and the Save that found no record said "Load Failed!" and asked
// again for just this. Once a change has been sent the server's next answer is shown as it comes, for it tells what
// became of the change.
template <typename Record>
class CXsiRecordPage : public CXsiServicePage, protected RecordFields<Record>
{
protected:
    using CXsiServicePage::CXsiServicePage;

    // What the service holds for the page's account, and the change to send.
    virtual void ReadServiceRecord(Record& record) const = 0;
    virtual void SendRecord(const Record& record) = 0;

    // Fills the editors from what the service holds, with what the user has typed and not sent over it, and takes
    // that as what the page loaded. The same answer again leaves the editors as they are.
    void ShowServiceRecord()
    {
        Record served{};
        ReadServiceRecord(served);
        const bool sent = std::exchange(m_bSent, false);
        if (m_bShown && !sent && !this->ShownFieldsDiffer(served, m_served))
            return;
        m_base = sent || !m_bShown ? served : this->Collected(served);
        m_served = served;
        m_bShown = true;
        this->ShowRecord(m_base);
    }

    bool IsChangedFromServed() const { return this->ShownFieldsDiffer(this->Collected(m_base), m_served); }

    // For SavePageData().
    bool SendChangedRecord()
    {
        const Record record = this->Collected(m_base);
        return SendChange(this->ShownFieldsDiffer(record, m_served), [&] {
            m_bSent = true;
            SendRecord(record);
        });
    }

private:
    Record m_served{}; // what the server last told
    Record m_base{};   // what the editors were filled with: that, with what the user had typed before it came
    bool m_bShown = false;
    bool m_bSent = false;
};

// The number that a service forwards to: the server must accept it while the service is on, and whenever one is given.
bool IsRefusedNumber(const QString& number, bool serviceOn);
