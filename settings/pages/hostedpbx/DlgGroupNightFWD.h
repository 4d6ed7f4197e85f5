// The group night forward page: shows, read only, how the group's night forwarding treats the account's calls, and
// the business hours and holiday schedule that steer it when the server has them.
#pragma once

#include "settings/pages/hostedpbx/XsiRequestCycle.h"

class QLabel;

class CDlgGroupNightFWD : public CXsiServicePage
{
    Q_OBJECT
public:
    explicit CDlgGroupNightFWD(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override { return false; }
    bool IsInputDataValid(InputDataErrorInfo& /*info*/) override { return false; }
    bool SavePageData() override { return false; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void InitData();
    void GetGroupNightForwardData();
    void SendQuery() override;
    void CancelRequest() override;
    void ShowServiceData() override { GetGroupNightForwardData(); }

    QLabel* m_pMode = nullptr;
    QLabel* m_pBusinessHours = nullptr;
    QLabel* m_pHolidaySchedule = nullptr;
};
