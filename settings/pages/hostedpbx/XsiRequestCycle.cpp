#include "settings/pages/hostedpbx/XsiRequestCycle.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Account.h"
#include "platform/HostedPbx.h"
#include "settings/frame/EntryPoints.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/WhenHidden.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <list>
#include <memory>
#include <string>

const char XSI_PASSWORD_SLOT[] = "1OnSubmitXSIPassword(const QString&)";

int AccountOfPage(const void* data)
{
    return data ? *static_cast<const int*>(data) : CAccountManager::GetInstance()->GetDefaultAccountID();
}

XsiMessageRegistration::XsiMessageRegistration(std::vector<unsigned> ids, MessageHandler handler)
    : m_ids(std::move(ids)), m_handler(handler)
{
    for (const unsigned id : m_ids)
        EtlMsgHandler_RegisterMsgHandle(id, id, m_handler);
}

XsiMessageRegistration::XsiMessageRegistration(const XsiMessageIds& ids, MessageHandler handler)
    : XsiMessageRegistration(std::vector<unsigned>{ids.queryResult, ids.setDone, ids.failed}, handler)
{}

XsiMessageRegistration::~XsiMessageRegistration()
{
    for (const unsigned id : m_ids)
        EtlMsgHandler_UnregisterMsgHandle(id, id, m_handler);
}

bool XsiWaitBox::Loading()
{
    return Wait("Loading. Please wait...") != POPUPBOX_CANCEL;
}

void XsiWaitBox::Saving()
{
    Show(TranslateText("Saving. Please wait..."), POPUPBOX_NOTE, NO_TIMEOUT, POPUPBOX_NONE);
}

POPUPBOX_RESULT XsiWaitBox::Wait(const char* text)
{
    return Wait(TranslateText(text), NO_TIMEOUT);
}

POPUPBOX_RESULT XsiWaitBox::Wait(const QString& text, int timeMs, POPUPBOX_RESULT whenPageGoes)
{
    return Show(text, POPUPBOX_WAIT, timeMs, whenPageGoes);
}

POPUPBOX_RESULT XsiWaitBox::Show(const QString& text, POPUPBOX_TYPE type, int timeMs, POPUPBOX_RESULT whenPageGoes)
{
    if (m_pPage && !m_pPage->isVisible())
        return whenPageGoes;
    // The box manager may have ended the box for its page already, with a result of its own.
    bool pageWent = false;
    const WhenHidden watch(m_pPage, [this, whenPageGoes, &pageWent] {
        pageWent = true;
        m_box.Close(whenPageGoes);
    });
    const POPUPBOX_RESULT result = m_box.Show(text, type, timeMs);
    return pageWent ? whenPageGoes : result;
}

namespace {

struct ChangeOnItsWay
{
    std::string pageClass;
    XsiMessageIds ids;
    int accountId;
    std::unique_ptr<XsiMessageRegistration> registration;
};

std::list<ChangeOnItsWay>& ChangesOnTheirWay()
{
    static std::list<ChangeOnItsWay> changes;
    return changes;
}

// Who waits for the changes of a page class to be settled.
struct SettledWaiter
{
    std::string pageClass;
    QPointer<QObject> receiver;
    std::function<void()> then;
};

std::list<SettledWaiter>& SettledWaiters()
{
    static std::list<SettledWaiter> waiters;
    return waiters;
}

// Tells those who wait for the changes of the class, once none is followed any more.
void TellIfSettled(const std::string& pageClass)
{
    if (XsiChangesOnTheirWay::IsFollowing(pageClass.c_str()))
        return;
    auto& waiters = SettledWaiters();
    for (auto waiter = waiters.begin(); waiter != waiters.end();) {
        if (waiter->pageClass != pageClass) {
            ++waiter;
            continue;
        }
        if (waiter->receiver)
            QTimer::singleShot(0, waiter->receiver, waiter->then);
        waiter = waiters.erase(waiter);
    }
}

} // namespace

void XsiChangesOnTheirWay::Follow(const char* pageClass, const XsiMessageIds& ids, MessageHandler handler,
                                  int accountId)
{
    ChangesOnTheirWay().push_back(
        {pageClass, ids, accountId,
         std::make_unique<XsiMessageRegistration>(std::vector<unsigned>{ids.setDone, ids.failed}, handler)});
}

bool XsiChangesOnTheirWay::Settle(const char* pageClass, const ETL_MsgQueueHelper::msgObject& msg)
{
    auto& changes = ChangesOnTheirWay();
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change->pageClass != pageClass)
            continue;
        const bool failed =
            msg.message == change->ids.failed && (change->accountId < 0 || msg.lParam == change->accountId);
        if (msg.message != change->ids.setDone && !failed)
            continue;
        changes.erase(change);
        if (failed)
            ShowSaveFailure("Save Failed!");
        TellIfSettled(pageClass);
        return true;
    }
    return false;
}

bool XsiChangesOnTheirWay::IsAnyFor(const XsiMessageIds& ids)
{
    const auto& changes = ChangesOnTheirWay();
    return std::any_of(changes.begin(), changes.end(),
                       [&](const ChangeOnItsWay& change) { return change.ids.failed == ids.failed; });
}

void XsiChangesOnTheirWay::Forget(const char* pageClass)
{
    ChangesOnTheirWay().remove_if([&](const ChangeOnItsWay& change) { return change.pageClass == pageClass; });
    TellIfSettled(pageClass);
}

bool XsiChangesOnTheirWay::IsFollowing(const char* pageClass)
{
    const auto& changes = ChangesOnTheirWay();
    return std::any_of(changes.begin(), changes.end(),
                       [&](const ChangeOnItsWay& change) { return change.pageClass == pageClass; });
}

void XsiChangesOnTheirWay::WhenSettled(const char* pageClass, QObject* receiver, std::function<void()> then)
{
    SettledWaiters().push_back({pageClass, receiver, std::move(then)});
    TellIfSettled(pageClass);
}

XsiChangeWait::XsiChangeWait(CDlgBaseSubPage* page, XsiWaitBox& box, const XsiMessageIds& ids, MessageHandler handler,
                             std::function<void()> reload)
    : QObject(page), m_pPage(page), m_box(box), m_ids(ids), m_handler(handler), m_reload(std::move(reload))
{
    page->installEventFilter(this);
}

POPUPBOX_RESULT XsiChangeWait::Wait(const std::vector<int>& accounts, bool cancellable)
{
    // The change now sent takes the place of those still on their way, and its own answer tells what the page would
    // have asked the server again for: a query over its box would be answered with the record before the change, and
    // cancelling it would take the change back.
    m_bReload = false;
    XsiChangesOnTheirWay::Forget(m_pPage->metaObject()->className());
    m_bWaiting = true;
    POPUPBOX_RESULT result = POPUPBOX_NONE;
    if (cancellable)
        result = m_box.Wait(TranslateText("Saving. Please wait..."), NO_TIMEOUT, POPUPBOX_NONE);
    else
        m_box.Saving();
    if (!std::exchange(m_bWaiting, false) || result == POPUPBOX_CANCEL)
        return result;
    // The box went with the page, before the answer.
    for (const int accountId : accounts)
        XsiChangesOnTheirWay::Follow(m_pPage->metaObject()->className(), m_ids, m_handler, accountId);
    m_bReload = true;
    return result;
}

bool XsiChangeWait::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::Show || !m_bReload)
        return false;
    QTimer::singleShot(0, this, [this] { ReloadInFront(); });
    return false;
}

void XsiChangeWait::ReloadInFront()
{
    if (!m_bReload || !m_pPage->IsTopPage())
        return;
    const char* pageClass = m_pPage->metaObject()->className();
    if (XsiChangesOnTheirWay::IsFollowing(pageClass)) {
        XsiChangesOnTheirWay::WhenSettled(pageClass, this, [this] { ReloadInFront(); });
        return;
    }
    m_bReload = false;
    m_reload();
}

bool XsiPasswordPrompt::Ask(QObject* receiver, int accountId)
{
    const QScopedValueRollback<int> asking(m_iAccount, accountId);
    return SettingUI_PopPasswordDlg(receiver, XSI_PASSWORD_SLOT, accountId) != POPUPBOX_CANCEL;
}

void XsiPasswordPrompt::Store(const QString& password, int accountId)
{
    BWCallControl_SetAccountXSIPassword(password.toUtf8().constData(), accountId);
}

CXsiServicePage::CXsiServicePage(QWidget* parent, const XsiMessageIds& ids, MessageHandler handler, Ending ending)
    : CDlgBaseSubPage(parent), m_ids(ids), m_ending(ending), m_wait(this),
      m_changeWait(this, m_wait, ids, handler, [this] { Reload(); }), m_registration(ids, handler)
{}

void CXsiServicePage::BeforeSetSubPage(void* data)
{
    m_iAccountId = AccountOfPage(data);
}

void CXsiServicePage::Reload()
{
    m_bLoaded = false;
    ExtraDialogInitData();
}

void CXsiServicePage::ExtraDialogInitData()
{
    m_bLoading = true;
    if (!BWCallControl_IsAccountXSIEnable(m_iAccountId)) {
        m_bLoading = false;
        ShowFailure("Load Failed!");
        BtnBackClick();
        AfterLoading();
        return;
    }
    if (!CBaseHelper::IsXsiAvailable(m_iAccountId)) {
        AskPassword(m_iAccountId);
        return;
    }
    Query();
    AfterLoading();
}

// The service's cancel would drop a change of the page's that is still on its way too: the query is then left to
// answer, which fills the page if it is in front.
void CXsiServicePage::Query()
{
    SendQuery();
    if (!m_wait.Loading() && !XsiChangesOnTheirWay::IsAnyFor(m_ids))
        CancelRequest();
}

void CXsiServicePage::LoadAgainBeforeSaving()
{
    ShowFailure("Load Failed!");
    if (IsTopPage())
        ExtraDialogInitData();
}

void CXsiServicePage::AskPassword(int accountId)
{
    if (!m_password.Ask(this, accountId))
        OnCancelInputXSIPassword();
}

void CXsiServicePage::OnCancelInputXSIPassword()
{
    BtnBackClick();
}

void CXsiServicePage::OnSubmitXSIPassword(const QString& password)
{
    XsiPasswordPrompt::Store(password, m_iAccountId);
    switch (m_ending) {
    case Ending::Restart:
        ExtraDialogInitData();
        break;
    case Ending::Requery:
        Query();
        break;
    case Ending::StoreOnly:
        break;
    }
}

void CXsiServicePage::OnReceiveMsg(ETL_MsgQueueHelper::msgObject& msg)
{
    if (msg.message == m_ids.queryResult) {
        // A record that comes while a change waits for its answer is older than the change: it neither ends the
        // saving box nor takes the place of what the user sent.
        if (m_changeWait.IsWaiting())
            return;
        m_wait.End(POPUPBOX_NONE);
        m_bLoaded = true;
        ShowServiceData();
    } else if (msg.message == m_ids.failed) {
        m_changeWait.Answered();
        m_wait.End(POPUPBOX_NONE);
        LogFailure(msg);
        if (msg.wParam == XSI_WRONG_PASSWORD) {
            AskPassword(msg.lParam);
        } else if (!m_bLoading) {
            ShowSaveFailure("Save Failed!");
            BtnBackClick();
        } else {
            ShowFailure("Load Failed!");
        }
    } else if (msg.message == m_ids.setDone) {
        m_changeWait.Answered();
        m_wait.End(POPUPBOX_OK);
        BtnBackClick();
    }
}

bool IsRefusedNumber(const QString& number, bool serviceOn)
{
    constexpr int MAX_NUMBER_LENGTH = 30;
    return !BWCallControl_CheckPhoneNumberValid(number.toUtf8().constData(), MAX_NUMBER_LENGTH) &&
           (serviceOn || !number.isEmpty());
}
