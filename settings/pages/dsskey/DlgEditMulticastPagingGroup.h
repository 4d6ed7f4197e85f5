// The address and label of one paging group. Its opening data is the group's PagingGroupInfo.
#pragma once

#include "platform/Paging.h"
#include "settings/pages/common/RecordPage.h"

class CDlgMulticastPagingGroupEdit : public CRecordPage<PagingGroupInfo>
{
    Q_OBJECT
public:
    explicit CDlgMulticastPagingGroupEdit(QWidget* parent);

    void BeforeSetSubPage(void* data) override;
    bool LoadPageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;

private:
    void InitData();
    bool ReadRecord(PagingGroupInfo& record) const override;
    bool WriteRecord(const PagingGroupInfo& record) override;

    PagingGroupInfo m_GroupInfo;
    bool m_bHasGroupInfo = false;
    QLabel* m_pNumber = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QLineEdit* m_pLabel = nullptr;
};
