#include "settings/pages/hostedpbx/DlgRemoteOfficeNew.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Log.h"
#include "settings/pages/common/FieldText.h"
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
    : CXsiServicePage(parent, RO_MESSAGES, OnRemoteOfficeMsg, Ending::Restart)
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
}

void CDlgRemoteOfficeNew::AfterSetSubPage(void* data)
{
    if (data)
        m_pStatus->SetData(false);
}

void CDlgRemoteOfficeNew::GetRemoteOfficeData()
{
    SRemoteOffice record;
    RO_GetRemoteOfficeInfo(record, m_iAccountId);
    m_pStatus->SetData(record.bActive);
    LoadFieldText(m_pNumber, record.strPhoneNumber);
}

bool CDlgRemoteOfficeNew::IsStatusChanged()
{
    SRemoteOffice record;
    RO_GetRemoteOfficeInfo(record, m_iAccountId);
    return m_pStatus->GetData() != record.bActive || FieldText(m_pNumber) != record.strPhoneNumber;
}

bool CDlgRemoteOfficeNew::IsInputDataValid(InputDataErrorInfo& info)
{
    if (IsRefusedNumber(m_pNumber->text(), m_pStatus->GetData()))
        return Refuse(info, "Invalid Number", m_pNumber);
    return true;
}

bool CDlgRemoteOfficeNew::SavePageData()
{
    return SendChange([this] { RO_SetRemoteOffice(m_pStatus->GetData(), FieldText(m_pNumber).c_str(), m_iAccountId); });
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
