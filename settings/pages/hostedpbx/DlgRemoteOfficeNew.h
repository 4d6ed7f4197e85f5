// The remote office page: switches the account's Remote Office service on or off and sets the number that its calls
// go to. The server keeps both.
#pragma once

#include "settings/pages/hostedpbx/XsiRequestCycle.h"

class QLineEdit;
class qCheckBox;

class CDlgRemoteOfficeNew : public CXsiRecordPage<SRemoteOffice>
{
    Q_OBJECT
public:
    explicit CDlgRemoteOfficeNew(QWidget* parent);

    void AfterSetSubPage(void* data) override;
    bool LoadPageData() override { return true; }
    bool IsStatusChanged() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;

private:
    void InitData();
    void GetRemoteOfficeData() { ShowServiceRecord(); }
    void ReadServiceRecord(SRemoteOffice& record) const override;
    void SendRecord(const SRemoteOffice& record) override;
    void SendQuery() override;
    void CancelRequest() override;
    void ShowServiceData() override { GetRemoteOfficeData(); }
    void AfterLoading() override { GetRemoteOfficeData(); }
    void LogFailure(const ETL_MsgQueueHelper::msgObject& msg) override;

    qCheckBox* m_pStatus = nullptr;
    QLineEdit* m_pNumber = nullptr;
};
