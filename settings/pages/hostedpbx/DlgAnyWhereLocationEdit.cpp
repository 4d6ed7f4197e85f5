#include "settings/pages/hostedpbx/DlgAnyWhereLocationEdit.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/HostedPbx.h"
#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/hostedpbx/CAnywhereUILogic.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int NAME_LENGTH = 25;
constexpr int ALTERNATE_NUMBER_LENGTH = 30;
constexpr int ALTERNATE_NUMBER_ROW = 3;

} // namespace

CDlgAnyWhereLocationEdit::CDlgAnyWhereLocationEdit(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgAnyWhereLocationEdit::InitData()
{
    SetWindowTitle(TranslateText("Edit Location"));
    PageRows rows(this);
    m_pEditName = rows.AddEdit("Name", EDIT_NAME, TEXT_INPUT_METHODS);
    m_pEditName->setMaxLength(NAME_LENGTH);
    m_pLabelNumber = rows.CreateLabel();
    rows.Add("Phone Number", m_pLabelNumber);
    m_pCheckActive = rows.AddSwitch("Enable this Location");
    m_pEditAlternateNumber = rows.AddEdit("Outbound Alternate Phone Number", EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS);
    m_pEditAlternateNumber->setMaxLength(ALTERNATE_NUMBER_LENGTH);
    m_pCheckDiversionInhibitor = rows.AddSwitch("Enable Diversion Inhibitor");
    m_pCheckAnswerConfirmation = rows.AddSwitch("Require Answer Confirmation");
    m_pCheckCallControl = rows.AddSwitch("Use BroadWorks-based Call Control");
    for (qCheckBox* toggle :
         {m_pCheckActive, m_pCheckDiversionInhibitor, m_pCheckAnswerConfirmation, m_pCheckCallControl})
        toggle->SetData(false);
    rows.Show();
}

bool CDlgAnyWhereLocationEdit::LoadPageData(const std::string& number)
{
    return CAnywhereUILogic::GetInstance()->RequestLocationDetail(number, true);
}

// An unedited text goes back whole, even when it is longer than the field takes. A detail that comes again, for the
// location shown, leaves what the user has changed since the last one.
void CDlgAnyWhereLocationEdit::SetDetailData(const SAYWLocation& location)
{
    const bool again = m_bDetailShown && location.strPhoneNumber == m_stLocation.strPhoneNumber;
    const SAYWLocation shown = GetPageData();
    const auto keep = [&](auto member) { return again && shown.*member != m_stLocation.*member; };
    if (!keep(&SAYWLocation::strName))
        LoadFieldText(m_pEditName, location.strName);
    m_pLabelNumber->setText(QString::fromStdString(location.strPhoneNumber));
    if (!keep(&SAYWLocation::strOutboundAlternateNumber))
        LoadFieldText(m_pEditAlternateNumber, location.strOutboundAlternateNumber);
    const std::pair<bool SAYWLocation::*, qCheckBox*> switches[] = {
        {&SAYWLocation::bActive, m_pCheckActive},
        {&SAYWLocation::bDiversionInhibitor, m_pCheckDiversionInhibitor},
        {&SAYWLocation::bAnswerConfirmation, m_pCheckAnswerConfirmation},
        {&SAYWLocation::bBroadworksCallControl, m_pCheckCallControl}};
    for (const auto& [member, toggle] : switches) {
        if (!keep(member))
            toggle->SetData(location.*member);
    }
    m_stLocation = location;
    m_bDetailShown = true;
    CDlgBaseSubPage::RefreshSoftkey();
}

bool CDlgAnyWhereLocationEdit::GetSoftkeyData(std::vector<CSoftKeyBarData>& softkeys)
{
    if (m_pLabelNumber && !m_pLabelNumber->text().isEmpty())
        SetSoftkey(softkeys[0], "optionDelete", "Remove", "softkey_delete.png");
    else
        RemoveSoftkey(softkeys[0]);
    return true;
}

bool CDlgAnyWhereLocationEdit::OnAction(const QString& action)
{
    if (action == "optionDelete")
        OnDeleteAnyWhere();
    else if (action == "SaveData")
        SavePageData();
    else
        return false;
    return true;
}

bool CDlgAnyWhereLocationEdit::IsStatusChanged()
{
    ReturnAllEdit();
    const SAYWLocation shown = GetPageData();
    return shown.strName != m_stLocation.strName ||
           shown.strOutboundAlternateNumber != m_stLocation.strOutboundAlternateNumber ||
           shown.bActive != m_stLocation.bActive || shown.bDiversionInhibitor != m_stLocation.bDiversionInhibitor ||
           shown.bAnswerConfirmation != m_stLocation.bAnswerConfirmation ||
           shown.bBroadworksCallControl != m_stLocation.bBroadworksCallControl;
}

bool CDlgAnyWhereLocationEdit::CheckIsSipURI(const std::string& text)
{
    const std::size_t at = text.find('@');
    return at != std::string::npos && at != 0 && at + 1 < text.size();
}

bool CDlgAnyWhereLocationEdit::IsInputDataValid()
{
    const std::string number = FieldText(m_pEditAlternateNumber);
    if (number.empty())
        return true;
    const bool wellFormed =
        BWCallControl_CheckPhoneNumberValid(number.c_str(), ALTERNATE_NUMBER_LENGTH) || CheckIsSipURI(number);
    if (wellFormed && number.size() > 1)
        return true;
    ShowFailure("Outbound Alternate Number Invalid");
    m_pFrameList->SelectByDataIndex(ALTERNATE_NUMBER_ROW);
    m_pEditAlternateNumber->setFocus(Qt::OtherFocusReason);
    return false;
}

SAYWLocation CDlgAnyWhereLocationEdit::GetPageData() const
{
    SAYWLocation location;
    location.strName = FieldText(m_pEditName);
    location.strPhoneNumber = m_stLocation.strPhoneNumber;
    location.strOutboundAlternateNumber = FieldText(m_pEditAlternateNumber);
    location.bActive = m_pCheckActive->GetData();
    location.bDiversionInhibitor = m_pCheckDiversionInhibitor->GetData();
    location.bAnswerConfirmation = m_pCheckAnswerConfirmation->GetData();
    location.bBroadworksCallControl = m_pCheckCallControl->GetData();
    return location;
}

bool CDlgAnyWhereLocationEdit::SavePageData()
{
    if (!IsStatusChanged()) {
        BtnBackClick();
        return true;
    }
    if (!IsInputDataValid())
        return false;
    const SAYWLocation location = GetPageData();
    // Without the detail the page knows no location to change: the typed changes cannot be sent, and it says so.
    if (location.strPhoneNumber.empty())
        ShowFailure("Load Failed!");
    else
        CAnywhereUILogic::GetInstance()->RequestModifyLocation(m_stLocation.strPhoneNumber, location, true);
    BtnBackClick();
    return true;
}

void CDlgAnyWhereLocationEdit::OnDeleteAnyWhere()
{
    if (Confirm("Delete location?"))
        CAnywhereUILogic::GetInstance()->RequestDeleteLocation(m_stLocation.strPhoneNumber, true);
    BtnBackClick();
}

void CDlgAnyWhereLocationEdit::OnCustomBack()
{
    BtnBackClick();
}
