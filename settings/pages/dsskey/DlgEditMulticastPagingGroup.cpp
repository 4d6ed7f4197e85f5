#include "settings/pages/dsskey/DlgEditMulticastPagingGroup.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/PageRows.h"

namespace {
constexpr int ADDRESS_ROW = 1;
}

CDlgMulticastPagingGroupEdit::CDlgMulticastPagingGroupEdit(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgMulticastPagingGroupEdit::InitData()
{
    m_strTitle = TranslateText("Edit Paging Address");
    PageRows rows(this);
    m_pNumber = rows.CreateLabel();
    rows.Add("Number", m_pNumber);
    m_pAddress = rows.AddEdit("Address", EDIT_PLAIN, ADDRESS_INPUT_METHODS);
    m_pLabel = rows.AddEdit("Label", EDIT_PLAIN, "Abc,2aB,123,abc,ABC,Hebrew");
    Bind(&PagingGroupInfo::address, m_pAddress);
    Bind(&PagingGroupInfo::label, m_pLabel);
    rows.Show();
}

void CDlgMulticastPagingGroupEdit::BeforeSetSubPage(void* data)
{
    if (data) {
        m_GroupInfo = *static_cast<const PagingGroupInfo*>(data);
        m_bHasGroupInfo = true;
    }
}

bool CDlgMulticastPagingGroupEdit::LoadPageData()
{
    // Without a group there is nothing stored that could have failed to be read, and so nothing to say.
    if (!LoadRecord())
        return false;
    m_pNumber->setNum(m_GroupInfo.number);
    SetCurrentIndex(ADDRESS_ROW);
    return true;
}

bool CDlgMulticastPagingGroupEdit::IsInputDataValid(InputDataErrorInfo& info)
{
    const bool noAddress = m_pAddress->text().isEmpty();
    if (noAddress != m_pLabel->text().isEmpty())
        return Refuse(info, "Information is not complete!", noAddress ? m_pAddress : m_pLabel);
    return true;
}

bool CDlgMulticastPagingGroupEdit::ReadRecord(PagingGroupInfo& record) const
{
    record = m_GroupInfo;
    return m_bHasGroupInfo;
}

bool CDlgMulticastPagingGroupEdit::WriteRecord(const PagingGroupInfo& record)
{
    return CMulticastPagingListController::GetInstance()->SaveGroupInfo(record);
}
