// The list of the ten multicast paging groups: page one, edit one, delete one or all.
#pragma once

#include "platform/MessageQueue.h"
#include "platform/Paging.h"
#include "platform/SubPage.h"

#include <optional>

class CDlgMulticastPaingList : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgMulticastPaingList(QWidget* parent);
    ~CDlgMulticastPaingList() override;

    bool LoadPageData() override;
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;
    bool eventFilter(QObject* target, QEvent* event) override;

    // True when the call went out.
    bool OnPaging(int groupNumber);
    static int OnMessage(ETL_MsgQueueHelper::msgObject& message);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // 0 when no row is selected.
    int SelectedNumber() const { return m_pFrameList->GetSelectIndex() + 1; }
    std::optional<PagingGroupInfo> FindGroup(int number) const;
    void OnEditClicked();
    void OnDeleteClicked();
    void OnDeleteAllClicked();
    void ReportDeletion(bool deleted);

    std::vector<PagingGroupInfo> m_vecPagingGroup;
    bool m_bShownBefore = false;
};
