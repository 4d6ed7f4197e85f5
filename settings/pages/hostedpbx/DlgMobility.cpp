#include "settings/pages/hostedpbx/DlgMobility.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Log.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/PageRows.h"

#include <QComboBox>

namespace {

constexpr int NUMBER_LENGTH = 30;

int OnMobility(ETL_MsgQueueHelper::msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnMobility 0x[%x] 0x[%x]\n", msg.message, msg.wParam);
    return PassToPageInFront<CDlgMobility>(msg);
}

} // namespace

CDlgMobility::CDlgMobility(QWidget* parent) : CXsiRecordPage(parent, MBLT_MESSAGES, OnMobility, Ending::StoreOnly)
{
    InitData();
}

void CDlgMobility::InitData()
{
    SetWindowTitle(TranslateText("Mobility"));
    PageRows rows(this);
    m_pActive = rows.AddSwitch("Mobility");
    m_pNumber = rows.AddEdit("Mobile Phone Number", EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS);
    m_pNumber->setMaxLength(NUMBER_LENGTH);
    m_pPhoneToRing = rows.AddChoice(
        "Phone to Ring",
        {{"Fixed", MOBILITY_RING_FIXED}, {"Mobile", MOBILITY_RING_MOBILE}, {"Both", MOBILITY_RING_BOTH}});
    qComboBoxUtility::SetUpComboBox(m_pPhoneToRing);
    m_pDiversionInhibitor = rows.AddSwitch("Enable Diversion Inhibitor");
    m_pAnswerConfirmation = rows.AddSwitch("Require Answer Comfirmation");
    m_pAlertClickToDial = rows.AddSwitch("Alert Click-to-dial Calls");
    m_pAlertGroupPaging = rows.AddSwitch("Alert Group paging Calls");
    m_pServerCallControl = rows.AddSwitch("Use Broadworks-based Call Control Services");
    rows.Show();
    Bind(&SMobility::bActive, m_pActive);
    Bind(&SMobility::strMobileNumber, m_pNumber);
    Bind(&SMobility::iPhoneToRing, m_pPhoneToRing);
    Bind(&SMobility::bDiversionInhibitor, m_pDiversionInhibitor);
    Bind(&SMobility::bAnswerConfirmation, m_pAnswerConfirmation);
    Bind(&SMobility::bAlertClickToDial, m_pAlertClickToDial);
    Bind(&SMobility::bAlertGroupPaging, m_pAlertGroupPaging);
    Bind(&SMobility::bServerCallControl, m_pServerCallControl);
}

bool CDlgMobility::LoadPageData()
{
    GetMobilityData();
    return true;
}

// A ring choice that the page does not know selects none, and goes back to the server as it came.
void CDlgMobility::ReadServiceRecord(SMobility& record) const
{
    MBLT_GetMobilityInfo(record, m_iAccountId);
}

// The message is not translated.
bool CDlgMobility::IsInputDataValid(InputDataErrorInfo& info)
{
    if (!IsRefusedNumber(m_pNumber->text(), m_pActive->GetData()))
        return true;
    info = {"Invalid Number", m_pNumber};
    m_pNumber->setFocus(Qt::OtherFocusReason);
    return false;
}

bool CDlgMobility::SavePageData()
{
    return SendChangedRecord();
}

void CDlgMobility::SendRecord(const SMobility& record)
{
    MBLT_SetMobility(record, m_iAccountId);
}

void CDlgMobility::SendQuery()
{
    MBLT_QueryMobility(m_iAccountId);
}

void CDlgMobility::CancelRequest()
{
    MBLT_CancelRequest();
}
