#include "settings/pages/hostedpbx/DlgSimultaneousRingNumbers.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Account.h"
#include "platform/HostedPbx.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"

#include <QKeyEvent>

using ETL_MsgQueueHelper::msgObject;

namespace {

constexpr XsiMessageIds MESSAGES{MSG_SIMULTANEOUS_RING_SET_DONE, MSG_SIMULTANEOUS_RING_QUERY_RESULT,
                                 MSG_SIMULTANEOUS_RING_FAILED};
constexpr char EDITOR[] = "simultaneous_ring_new";

int OnSimultaneousRingMsg(msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnSimultaneousRingMsg 0x[%x] 0x[%x]\n", msg.message, msg.wParam);
    return PassToPageInFront<CDlgSimultaneousRingNumbers>(msg);
}

} // namespace

CDlgSimultaneousRingNumbers::CDlgSimultaneousRingNumbers(QWidget* parent)
    : CDlgBaseSubPage(parent), m_box(this), m_registration(MESSAGES, OnSimultaneousRingMsg)
{
    InitData();
}

void CDlgSimultaneousRingNumbers::InitData()
{
    SetWindowTitle(TranslateText("Phone Numbers"));
    m_pCheckStatus = PageRows(this).CreateSwitch();
    Bind(&SSimultaneousRing::bActive, m_pCheckStatus);
    m_iAccountId = CAccountManager::GetInstance()->GetDefaultAccountID();
    GetSimultaneousRingNumbers();
}

// The rows shown so far were the default account's.
void CDlgSimultaneousRingNumbers::BeforeSetSubPage(void* data)
{
    m_iAccountId = AccountOfPage(data);
    GetSimultaneousRingNumbers();
}

// The list is rebuilt whenever the service may hold news: the query's answer, the editor's change, the page's return.
// A status that the user has changed and not saved keeps what the user gave it; once the page has sent its own, the
// next record is shown as it comes, for it tells what became of it.
void CDlgSimultaneousRingNumbers::GetSimultaneousRingNumbers()
{
    m_stRecord = {};
    MakeReadyForRelayout();
    PageRows rows(this);
    rows.Add("Status", m_pCheckStatus);
    SRP_GetSimultaneousRingInfo(m_stRecord, m_iAccountId);
    if (std::exchange(m_bSent, false))
        ShowRecord(m_stRecord);
    else
        ShowRecordKeepingChanges(m_stRecord);
    for (const SSimRingLocation& location : m_stRecord.vecLocations) {
        QWidgetPair& row = rows.AddLink(QString::fromStdString(location.strNumber), nullptr, "optionEdit");
        row.rightAligned = false;
        row.showIndex = false;
    }
    rows.Show();
    UpdateWnd();
}

// Back from the editor, the list shows what the editor sent. Unless the page's own box still waits, an answer yet to
// come is that of the editor's change or of the page's own save: a failure then is one to save, unless it is that of
// a change that went on without its page, which is settled without this one.
void CDlgSimultaneousRingNumbers::showEvent(QShowEvent* /*event*/)
{
    if (!std::exchange(m_bShownBefore, true))
        return;
    if (!m_box.IsOpen() && !XsiChangesOnTheirWay::IsAnyFor(MESSAGES))
        m_ePending = PENDING_SAVE;
    GetSimultaneousRingNumbers();
}

void CDlgSimultaneousRingNumbers::ExtraDialogInitData()
{
    if (CBaseHelper::IsXsiAvailable(m_iAccountId)) {
        DownloadSimData();
    } else if (!m_password.Ask(this, m_iAccountId)) {
        OnCancelInputXSIPassword();
    }
}

// The service's cancel would drop a change still on its way too: the query is then left to answer.
void CDlgSimultaneousRingNumbers::DownloadSimData()
{
    m_ePending = PENDING_QUERY;
    SRP_QuerySimultaneousRing(m_iAccountId);
    if (!m_box.Loading() && !XsiChangesOnTheirWay::IsAnyFor(MESSAGES))
        SRP_CancelRequest();
}

void CDlgSimultaneousRingNumbers::OnSubmitXSIPassword(const QString& password)
{
    XsiPasswordPrompt::Store(password, m_iAccountId);
    DownloadSimData();
}

void CDlgSimultaneousRingNumbers::OnCancelInputXSIPassword()
{
    BtnBackClick();
}

void CDlgSimultaneousRingNumbers::PopupMsgBox(const QVariant& text)
{
    ShowFailure(text.toString());
}

void CDlgSimultaneousRingNumbers::OnReceiveMsg(msgObject& msg)
{
    switch (msg.message) {
    case MSG_SIMULTANEOUS_RING_QUERY_RESULT:
        m_bLoaded = true;
        [[fallthrough]];
    case MSG_SIMULTANEOUS_RING_SET_DONE: // also the editor's, when it came after the editor had closed
        m_bSaving = false;
        m_box.End(POPUPBOX_OK);
        m_savingNote.Close(POPUPBOX_OK);
        GetSimultaneousRingNumbers();
        break;
    case MSG_SIMULTANEOUS_RING_FAILED: {
        app_log(LOG_SETTINGS, LEVEL_DETAIL, "objMessage.wParam is %d\n", msg.wParam);
        m_bSaving = false;
        m_box.End(POPUPBOX_NONE);
        m_savingNote.Close(POPUPBOX_NONE);
        if (msg.wParam == XSI_WRONG_PASSWORD) {
            if (!m_password.Ask(this, msg.lParam))
                OnCancelInputXSIPassword();
            break;
        }
        static const char* const FAILURES[] = {nullptr, "Load Failed!", "Save Failed!", "Delete Failed!"};
        if (const char* failure = FAILURES[std::exchange(m_ePending, PENDING_NONE)]) {
            PopupMsgBox(TranslateText(failure));
            BtnBackClick();
        }
        break;
    }
    default:
        break;
    }
}

bool CDlgSimultaneousRingNumbers::IsStatusChanged()
{
    return m_pCheckStatus->GetData() != m_stRecord.bActive;
}

bool CDlgSimultaneousRingNumbers::HasServerRecord()
{
    if (m_bLoaded)
        return true;
    ShowFailure("Load Failed!");
    if (IsTopPage())
        ExtraDialogInitData();
    return false;
}

// The numbers go back as the server sent them; an untouched status sends nothing and closes the page as a save does.
// The page closes once its note has gone by itself, and an answer yet to come is then settled without it.
bool CDlgSimultaneousRingNumbers::SavePageData()
{
    if (!HasServerRecord())
        return false;
    if (!DiffersFrom(m_stRecord))
        return true;
    if (m_pCheckStatus->GetData() && m_stRecord.vecLocations.empty()) {
        ShowFailure("Need a Number");
        bool active = true;
        SubMenuData editor(EDITOR);
        editor.afterData = &active;
        BaseUI_CreateSubPage(editor);
        return false;
    }
    m_ePending = PENDING_SAVE;
    m_bSaving = true;
    m_bSent = true;
    SRP_SetSimultaneousRing(Collected(m_stRecord), m_iAccountId);
    const POPUPBOX_RESULT shown = m_savingNote.Show(TranslateText("Saving. Please wait..."), POPUPBOX_NOTE, NOTE_MS);
    if (shown == POPUPBOX_CANCEL && m_bSaving && isVisible()) {
        // The user dismissed the note before the answer came: the change is taken back as with any box that waits
        // for one, and the page stays with the status that the user chose.
        m_bSaving = m_bSent = false;
        m_ePending = PENDING_NONE;
        SRP_CancelRequest();
        return false;
    }
    if (std::exchange(m_bSaving, false))
        XsiChangesOnTheirWay::Follow(staticMetaObject.className(), MESSAGES, OnSimultaneousRingMsg, m_iAccountId);
    return true;
}

bool CDlgSimultaneousRingNumbers::GetSoftkeyData(std::vector<CSoftKeyBarData>& softkeys)
{
    SetSoftkey(softkeys[0], "add", "Add", "softkey_add.png");
    if (m_stRecord.vecLocations.empty())
        RemoveSoftkey(softkeys[1]);
    else
        SetSoftkey(softkeys[1], "deleteAll", "Delete All", "softkey_delete.png");
    return true;
}

bool CDlgSimultaneousRingNumbers::OnAction(const QString& action)
{
    if (action == "add")
        return OnAdd();
    if (action == "optionEdit")
        OnEdit();
    else if (action == "deleteAll")
        OnDeleteAll();
    else if (action.isEmpty())
        CDlgBaseSubPage::RefreshSoftkey();
    else
        return false;
    return true;
}

bool CDlgSimultaneousRingNumbers::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == KEY_OK) {
        SavePageData();
        return true;
    }
    return CDlgBaseSubPage::eventFilter(target, event);
}

bool CDlgSimultaneousRingNumbers::OnAdd()
{
    if (!HasServerRecord())
        return true;
    if (m_stRecord.vecLocations.size() >= SIMULTANEOUS_RING_MAX_NUMBERS) {
        ShowFailure("Memory Full!");
        return false;
    }
    BaseUI_CreateSubPage(SubMenuData(EDITOR));
    return true;
}

void CDlgSimultaneousRingNumbers::OnEdit()
{
    if (!m_pFrameList || !HasServerRecord())
        return;
    int index = m_pFrameList->GetSelectDataIndex() - 1;
    SubMenuData editor(EDITOR, &index);
    editor.afterData = &m_iAccountId;
    BaseUI_CreateSubPage(editor);
}

// The page's record stays as the server has it until the server answers.
void CDlgSimultaneousRingNumbers::OnDeleteAll()
{
    if (!Confirm("Delete all numbers"))
        return;
    m_ePending = PENDING_DELETE_ALL;
    SRP_SetSimultaneousRing(SSimultaneousRing{}, m_iAccountId);
    const POPUPBOX_RESULT result = m_box.Wait("Deleting. Please wait...");
    if (result == POPUPBOX_CANCEL)
        SRP_CancelRequest();
    else if (result == POPUPBOX_OK)
        DownloadSimData();
}
