/*
 * Edits one AnonymousCallData record through switches and code fields. InitData binds each of them
 * to a member of the record, while ReadRecord and WriteRecord exchange the whole record with the
 * controller under m_strSubPageAction. The codes come in two pairs, call and reject, each with an
 * on and an off field, and each pair is checked as a unit.
 */
#include "settings/pages/hostedpbx/DlgAnonymousCall.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "settings/pages/common/FieldText.h"

#include <QLineEdit>

namespace {

constexpr char FIRST_INPUT_METHOD[] = "123_Dial";

} // namespace

CDlgAnonymousCall::CDlgAnonymousCall(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgAnonymousCall::InitData()
{
    PageRows rows(this);
    Bind(&AnonymousCallData::bLocalAnonymous, rows.AddSwitch("Local Anonymous"));
    // Both branches yield a switch, so the lines below can label and bind it, and
    // bSendAnonymousCode stays bound without own feature codes too.
    qCheckBox* sendCode = HasOwnFeatureCodes() ? rows.AddSwitch("Send Anonymous Code") : rows.CreateSwitch();
    sendCode->SetContent("On Code", "Off Code");
    Bind(&AnonymousCallData::bSendAnonymousCode, sendCode);
    m_callCodes.AddTo(rows);
    Bind(&AnonymousCallData::bAnonymousReject, rows.AddSwitch("Anonymous Reject"));
    m_rejectCodes.AddTo(rows);
    // BindCode copies the pointer into its lambdas, so the fields must exist by now; setting on or
    // off later would not reach the binding.
    BindCode(&AnonymousCallData::strCallOnCode, m_callCodes.on);
    BindCode(&AnonymousCallData::strCallOffCode, m_callCodes.off);
    BindCode(&AnonymousCallData::strRejectOnCode, m_rejectCodes.on);
    BindCode(&AnonymousCallData::strRejectOffCode, m_rejectCodes.off);
    rows.Show();
}

void CDlgAnonymousCall::BindCode(std::string AnonymousCallData::*member, QLineEdit* edit)
{
    Bind(
        member, [edit](const std::string& code) { LoadFieldText(edit, code); },
        [edit] { return TrimmedFieldText(edit); });
}

bool CDlgAnonymousCall::LoadPageData()
{
    setFocus(Qt::OtherFocusReason);
    for (QLineEdit* code : {m_callCodes.on, m_callCodes.off, m_rejectCodes.on, m_rejectCodes.off})
        qSetCurrentIME(code, FIRST_INPUT_METHOD);
    return CRecordPage::LoadPageData();
}

// The call codes come before the reject codes. Codes that a hosted PBX sees to are not checked.
bool CDlgAnonymousCall::IsInputDataValid(InputDataErrorInfo& info)
{
    // The first pair that fails ends the check, so info is not overwritten by the reject codes.
    return m_callCodes.Check(
               info, {"Call off code can't be empty!", "Call on code is invalid!", "Call off code is invalid!"}) &&
           m_rejectCodes.Check(
               info, {"Reject off code can't be empty!", "Reject on code is invalid!", "Reject off code is invalid!"});
}

bool CDlgAnonymousCall::ReadRecord(AnonymousCallData& record) const
{
    return NS_SETTING::CAnonymousCallController::GetInstance()->GetAnonymousCallDataByClickAction(&record,
                                                                                                  m_strSubPageAction);
}

bool CDlgAnonymousCall::WriteRecord(const AnonymousCallData& record)
{
    return NS_SETTING::CAnonymousCallController::GetInstance()->SetAnonymousCallDataByClickAction(m_strSubPageAction,
                                                                                                  record);
}
