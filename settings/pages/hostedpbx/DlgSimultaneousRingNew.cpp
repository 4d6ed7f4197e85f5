#include "settings/pages/hostedpbx/DlgSimultaneousRingNew.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/HostedPbx.h"
#include "platform/Log.h"
#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"

#include <QLineEdit>

using ETL_MsgQueueHelper::msgObject;

namespace {

constexpr int NUMBER_LENGTH = 30;
constexpr int WAIT_MS = 2000;
constexpr int NUMBER_ROW = 0;
constexpr XsiMessageIds MESSAGES{MSG_SIMULTANEOUS_RING_SET_DONE, MSG_SIMULTANEOUS_RING_QUERY_RESULT,
                                 MSG_SIMULTANEOUS_RING_FAILED};

int OnSimultaneousRingNewMsg(msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnSimultaneousRingNewMsg 0x[%x] 0x[%x]\n", msg.message, msg.wParam);
    return PassToPageInFront<CDlgSimultaneousRingNew>(msg);
}

} // namespace

CDlgSimultaneousRingNew::CDlgSimultaneousRingNew(QWidget* parent)
    : CDlgBaseSubPage(parent), m_waitBox(this),
      m_registration(std::vector<unsigned>{MSG_SIMULTANEOUS_RING_SET_DONE, MSG_SIMULTANEOUS_RING_FAILED},
                     OnSimultaneousRingNewMsg)
{
    InitData();
}

void CDlgSimultaneousRingNew::InitData()
{
    SetWindowTitle(TranslateText("Add Number"));
    PageRows rows(this);
    m_pEditNumber = rows.AddEdit("Phone Number", EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS);
    m_pEditNumber->setMaxLength(NUMBER_LENGTH);
    m_pCheckConfirmation = rows.AddSwitch("Answer Comfimation");
    m_pCheckConfirmation->SetData(false);
    rows.Show();
    m_ePending = PENDING_READ;
    SRP_GetSimultaneousRingInfo(m_stRecord, -1);
}

void CDlgSimultaneousRingNew::BeforeSetSubPage(void* data)
{
    if (!data)
        return;
    m_bEdit = true;
    SetSelectedData(*static_cast<const int*>(data));
}

// A number longer than the field takes shows cut, and goes back whole unless the user edits it.
void CDlgSimultaneousRingNew::SetSelectedData(int index)
{
    SetWindowTitle(TranslateText("Edit Number"));
    if (index < 0 || index >= static_cast<int>(m_stRecord.vecLocations.size()))
        return;
    m_bEdit = true;
    m_iIndex = index;
    const SSimRingLocation& location = m_stRecord.vecLocations[index];
    LoadFieldText(m_pEditNumber, location.strNumber);
    m_pCheckConfirmation->SetData(location.bAnswerConfirmation);
}

void CDlgSimultaneousRingNew::AfterSetSubPage(void* data)
{
    if (!data)
        return;
    if (m_bEdit)
        m_iAccountId = *static_cast<const int*>(data);
    else
        m_stRecord.bActive = *static_cast<const bool*>(data);
}

bool CDlgSimultaneousRingNew::GetSoftkeyData(std::vector<CSoftKeyBarData>& softkeys)
{
    if (m_bEdit)
        SetSoftkey(softkeys[0], "optionDelete", "Remove", "softkey_delete.png");
    return true;
}

bool CDlgSimultaneousRingNew::OnAction(const QString& action)
{
    if (action == "optionDelete")
        OnDeleteSimultaneousRingNumber();
    else if (action == "SaveData")
        SavePageData();
    else
        return false;
    return true;
}

bool CDlgSimultaneousRingNew::HasSelectedNumber() const
{
    return m_iIndex >= 0 && m_iIndex < static_cast<int>(m_stRecord.vecLocations.size());
}

bool CDlgSimultaneousRingNew::Refuse(const char* note)
{
    ShowFailure(note);
    m_pFrameList->SelectByIndex(NUMBER_ROW);
    m_pEditNumber->setFocus(Qt::OtherFocusReason);
    return false;
}

// A character still pending on the keypad belongs to the number. A number left as the server sent it is the server's
// own, and is not checked again.
bool CDlgSimultaneousRingNew::IsInputDataValid()
{
    if (!m_pCheckConfirmation || !m_pEditNumber)
        return false;
    ReturnAllEdit();
    if (m_bEdit && HasSelectedNumber() && !IsFieldEdited(m_pEditNumber))
        return true;
    const std::string number = m_pEditNumber->text().toStdString();
    if (!BWCallControl_CheckPhoneNumberValid(number.c_str(), NUMBER_LENGTH))
        return Refuse("Invalid Number");
    if (!SRP_CheckNumberExit(number.c_str()))
        return true;
    if (m_bEdit && (!HasSelectedNumber() || m_stRecord.vecLocations[m_iIndex].strNumber == number))
        return true;
    return Refuse("Number already exists!");
}

bool CDlgSimultaneousRingNew::IsStatusChanged()
{
    if (!m_pCheckConfirmation || !m_pEditNumber) {
        app_log(LOG_SETTINGS, LEVEL_TRACE, "SimultaneousRing IsStatusChanged begain wgt error\n");
        return false;
    }
    ReturnAllEdit();
    if (!m_bEdit)
        return !m_pEditNumber->text().isEmpty();
    if (!HasSelectedNumber()) {
        app_log(LOG_SETTINGS, LEVEL_TRACE, "imultaneousRingNew invalid index\n");
        return false;
    }
    const SSimRingLocation& stored = m_stRecord.vecLocations[m_iIndex];
    return FieldText(m_pEditNumber) != stored.strNumber ||
           m_pCheckConfirmation->GetData() != stored.bAnswerConfirmation;
}

// The copy that goes out is changed, not the record, so that the record stays as the server has it.
bool CDlgSimultaneousRingNew::SavePageData()
{
    // A number left as it was has nothing to send: the editor goes back to the list as after a save.
    if (m_bEdit && !IsStatusChanged()) {
        BtnBackClick();
        return true;
    }
    if (!IsInputDataValid())
        return false;
    const SSimRingLocation entered{m_pCheckConfirmation->GetData(), FieldText(m_pEditNumber)};
    SSimultaneousRing record = m_stRecord;
    if (!m_bEdit)
        record.vecLocations.push_back(entered);
    else if (HasSelectedNumber())
        record.vecLocations[m_iIndex] = entered;
    else
        return false;
    m_ePending = PENDING_SAVE;
    SRP_SetSimultaneousRing(record, -1);
    if (!WaitForAnswer("Saving. Please wait...", -1))
        SRP_CancelRequest();
    BtnBackClick();
    return true;
}

void CDlgSimultaneousRingNew::OnDeleteSimultaneousRingNumber()
{
    if (!Confirm("Delete numbers") || !m_pFrameList || !HasSelectedNumber())
        return;
    SSimultaneousRing record = m_stRecord;
    record.vecLocations.erase(record.vecLocations.begin() + m_iIndex);
    m_ePending = PENDING_DELETE;
    SRP_SetSimultaneousRing(record, m_iAccountId);
    if (!WaitForAnswer("Deleting. Please wait...", m_iAccountId))
        SRP_CancelRequest();
    else
        BtnBackClick();
}

// A change stays on its way when its box goes. An answer after the box has timed out goes to the list, which the
// editor leaves for; one after the box went with the editor, covered or closed, finds nobody waiting for it and is
// settled without it.
bool CDlgSimultaneousRingNew::WaitForAnswer(const char* text, int accountId)
{
    m_bAnswered = false;
    const POPUPBOX_RESULT result = m_waitBox.Wait(TranslateText(text), WAIT_MS, POPUPBOX_NONE);
    if (result == POPUPBOX_CANCEL)
        return false;
    if (!m_bAnswered && !isVisible())
        XsiChangesOnTheirWay::Follow(staticMetaObject.className(), MESSAGES, OnSimultaneousRingNewMsg, accountId);
    return true;
}

void CDlgSimultaneousRingNew::OnReceiveMsg(const ETL_MsgQueueHelper::msgObject& msg)
{
    if (msg.message == MSG_SIMULTANEOUS_RING_SET_DONE) {
        m_bAnswered = true;
        m_waitBox.End(POPUPBOX_OK);
    } else if (msg.message == MSG_SIMULTANEOUS_RING_FAILED) {
        const char* failure = m_ePending == PENDING_DELETE ? "Delete Failed!"
                              : m_ePending == PENDING_SAVE ? "Save Failed!"
                                                           : nullptr;
        if (!failure)
            return;
        m_bAnswered = true;
        m_ePending = PENDING_NONE;
        m_waitBox.End(POPUPBOX_NONE);
        ShowFailure(failure);
    }
}
