#include "settings/pages/hostedpbx/DlgRemoteOfficeNew.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Log.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/PageRows.h"

namespace {

constexpr int NUMBER_LENGTH = 30;

int OnRemoteOfficeMsg(ETL_MsgQueueHelper::msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnRemoteOfficeMsg 0x[%x] 0x[%x]\n", msg.message, msg.wParam);
    return PassToPageInFront<CDlgRemoteOfficeNew>(msg);
}

} // namespace

CDlgRemoteOfficeNew::CDlgRemoteOfficeNew(QWidget* parent)
    : CXsiRecordPage(parent, RO_MESSAGES, OnRemoteOfficeMsg, Ending::Restart)
{
    InitData();
}

void CDlgRemoteOfficeNew::InitData()
{
    SetWindowTitle(TranslateText("Remote Office"));
    PageRows rows(this);
    m_pStatus = rows.AddSwitch("Status");
    m_pNumber = rows.AddEdit("Phone Number", EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS);
    m_pNumber->setMaxLength(NUMBER_LENGTH);
    rows.Show();
    Bind(&SRemoteOffice::bActive, m_pStatus);
    Bind(&SRemoteOffice::strPhoneNumber, m_pNumber);
}

void CDlgRemoteOfficeNew::AfterSetSubPage(void* data)
{
    if (data)
        m_pStatus->SetData(false);
}

void CDlgRemoteOfficeNew::ReadServiceRecord(SRemoteOffice& record) const
{
    RO_GetRemoteOfficeInfo(record, m_iAccountId);
}

bool CDlgRemoteOfficeNew::IsStatusChanged()
{
    return IsChangedFromServed();
}

bool CDlgRemoteOfficeNew::IsInputDataValid(InputDataErrorInfo& info)
{
    if (IsRefusedNumber(m_pNumber->text(), m_pStatus->GetData()))
        return Refuse(info, "Invalid Number", m_pNumber);
    return true;
}

bool CDlgRemoteOfficeNew::SavePageData()
{
    return SendChangedRecord();
}

void CDlgRemoteOfficeNew::SendRecord(const SRemoteOffice& record)
{
    RO_SetRemoteOffice(record.bActive, record.strPhoneNumber.c_str(), m_iAccountId);
}

void CDlgRemoteOfficeNew::SendQuery()
{
    RO_QueryRemoteOffice(m_iAccountId);
}

void CDlgRemoteOfficeNew::CancelRequest()
{
    RO_CancelRequest();
}

void CDlgRemoteOfficeNew::LogFailure(const ETL_MsgQueueHelper::msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "RO_MESSAGE_REQUEST_FAILED wParam is %d, lParam is %d.\n",
            static_cast<int>(msg.wParam), msg.lParam);
}
