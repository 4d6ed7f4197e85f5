/*
 * Lists the agent states that fit the type of call centre and turns the chosen row into a request
 * for a state change. STATE_ROWS ties the parts together: its untranslated texts are the actions
 * by which loading, saving and incoming messages find a row. The constructor builds the rows and
 * registers a message handler, which the destructor takes away again. A save sends a request only
 * after a load has succeeded.
 */
#include "settings/pages/hostedpbx/DlgACDStatusSelect.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/WindowStack.h"
#include "settings/frame/SettingItem.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"

namespace {

constexpr char SIGN_IN[] = "SignIn";
constexpr char AVAILABLE[] = "Available";
constexpr char UNAVAILABLE[] = "Unavailable";
constexpr char WRAP_UP[] = "Wrap-Up";
constexpr char SIGN_OUT[] = "SignOut";

// The states that a row names, and the action that leads to each. Sign-in and wrap-up belong to one kind of call
// centre alone.
struct StateRow
{
    const char* text;
    std::optional<ACD_STATUS> status; // the state in which choosing the row asks for nothing
    ACD_ACTION action;
    bool extendedOnly;
};

constexpr StateRow STATE_ROWS[] = {
    {SIGN_IN, std::nullopt, AA_LOGIN, true},
    {AVAILABLE, AS_AVAILABLE, AA_AVAIL, false},
    {UNAVAILABLE, AS_UNAVAILABLE, AA_UNAVAIL, false},
    {WRAP_UP, AS_WRAPUP, AA_WRAPUP, true},
    {SIGN_OUT, AS_IDLE, AA_LOGOUT, false},
};

bool IsExtended()
{
    return Get_ACDType() == ACD_TYPE_EXTENDED;
}

// A plain function has no page pointer, so the page is looked up anew for each message. The result
// is 1 when the page took the message, and 0 when there is no such page or its parent is not the
// top window.
int OnACDStatusSelectPageMsg(ETL_MsgQueueHelper::msgObject& msg)
{
    auto* page = qobject_cast<CDlgACDStatusSelect*>(UIManager_GetPrivateDlg("CDlgACDStatusSelect"));
    if (!page || page->parent() != UIManager_GetTopWindow())
        return 0;
    page->OnReceiveMsg(msg);
    return 1;
}

} // namespace

QString ACDTypeToAction(ACD_STATUS status)
{
    for (const StateRow& row : STATE_ROWS) {
        // An empty optional equals no status, so the sign-in row never matches: AS_IDLE gives
        // "SignOut", not "SignIn".
        if (row.status == status)
            return row.text;
    }
    return {};
}

ACD_STATUS ACDActionToType(const QString& action)
{
    for (const StateRow& row : STATE_ROWS) {
        if (action == row.text)
            return row.status.value_or(AS_IDLE);
    }
    return AS_IDLE;
}

CDlgACDStatusSelect::CDlgACDStatusSelect(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

CDlgACDStatusSelect::~CDlgACDStatusSelect()
{
    EtlMsgHandler_UnregisterMsgHandle(ACD_MESSAGE_STATUS_CHANGE, ACD_MESSAGE_STATUS_CHANGE, OnACDStatusSelectPageMsg);
}

void CDlgACDStatusSelect::InitData()
{
    SetWindowTitle(TranslateText("ACD State"));
    EtlMsgHandler_RegisterMsgHandle(ACD_MESSAGE_STATUS_CHANGE, ACD_MESSAGE_STATUS_CHANGE, OnACDStatusSelectPageMsg);
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);

    m_vecWidgets.clear();
    const bool extended = IsExtended();
    for (const StateRow& state : STATE_ROWS) {
        // An extended call centre gets all five rows, any other type only Available, Unavailable
        // and SignOut.
        if (state.extendedOnly && !extended)
            continue;
        QWidgetPair row;
        row.label = TranslateText(state.text);
        // The action keeps the untranslated text, so that matching a row works in every language.
        row.action = state.text;
        row.itemType = ITEM_RADIO;
        m_vecWidgets.append(std::move(row));
    }
    AddWidget(m_vecWidgets, true);
}

bool CDlgACDStatusSelect::LoadPageData()
{
    setFocus(Qt::OtherFocusReason);
    if (m_vecWidgets.isEmpty())
        return false;
    ACD_STATUS status = AS_IDLE;
    if (!ACD_GetAcdStatus(&status))
        return LoadFailed();
    m_bLoaded = true;
    SelectIndexByAction(ACDTypeToAction(status));
    return true;
}

QString CDlgACDStatusSelect::SelectedAction() const
{
    const CListItem* item = m_pFrameList->GetSelectItem();
    return item ? item->GetAction() : QString();
}

bool CDlgACDStatusSelect::IsStatusChanged()
{
    const CListItem* item = m_pFrameList->GetSelectItem();
    if (!m_bLoaded || !item || item->GetType() != CSettingRadioItem::GetSettingRadioItemType())
        return false;
    // The state is asked for again here, so a change since loading counts too.
    return item->GetAction() != ACDTypeToAction(ACD_GetAcdStatus());
}

// Where the state could not be read, the row chosen may be one that the user never chose: nothing is asked for.
bool CDlgACDStatusSelect::SavePageData()
{
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    const ACD_STATUS current = ACD_GetAcdStatus();
    const QString chosen = SelectedAction();
    if (chosen.isEmpty())
        return false;

    const bool extended = IsExtended();
    for (const StateRow& state : STATE_ROWS) {
        if (chosen != state.text || (state.extendedOnly && !extended))
            continue;
        // Sign-in is the one change that leads away from a state other than its own.
        const bool already = state.status ? current == *state.status : current != AS_IDLE;
        // Choosing Available while AS_AVAILABLE is current sends nothing, and the save still
        // succeeds. Sign-in has no state of its own: it is sent from AS_IDLE alone, and in
        // AS_WRAPUP, for example, it counts as already done.
        if (already)
            break;
        // With reason codes on, the reason page opens and no change is requested here. The other
        // states, and call centres that are not extended, go straight to the request.
        if (state.action == AA_UNAVAIL && extended && CallCenter_IsUnavailReasonCodeOn()) {
            BaseUI_OpenSubPage("unavailable_reason", nullptr, nullptr);
            return false;
        }
        ACD_ReqChangeACDStatus(state.action);
        break;
    }
    return true;
}

void CDlgACDStatusSelect::SelectIndexByAction(const QString& stateText)
{
    for (const CListItem* item : m_pFrameList->GetItems()) {
        if (item && item->GetAction() == stateText) {
            m_pFrameList->SelectByDataIndex(item->GetDataIndex());
            SetCurrentIndex(item->GetDataIndex());
            return;
        }
    }
}

void CDlgACDStatusSelect::OnReceiveMsg(const ETL_MsgQueueHelper::msgObject& msg)
{
    // The new state comes in lParam. One without a row moves nothing: AS_WRAPUP gives "Wrap-Up",
    // which the list has only for an extended call centre.
    SelectIndexByAction(ACDTypeToAction(static_cast<ACD_STATUS>(msg.lParam)));
}
