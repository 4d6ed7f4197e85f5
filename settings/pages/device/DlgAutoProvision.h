// The auto provisioning page: the server's address and the login there. After a save it offers to provision at once;
// as a step of the set-up wizard it leads on to the next step instead.
#pragma once

#include "platform/AutoProvision.h"
#include "platform/SubPage.h"

class CDlgAutoProvision : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgAutoProvision(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool SaveCompleted() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;

private:
    virtual void InitData();
    void SetCurrentPageData(AutoProvisionData& data);
    // The values without blanks at their ends.
    void GetCurrentPageData(AutoProvisionData& data) const;
    bool ComparePageData(const AutoProvisionData& first, const AutoProvisionData& second) const;

    AutoProvisionData m_stored; // as last read or written
    bool m_bLoaded = false;
    QLineEdit* m_pEditUrl = nullptr;
    QLineEdit* m_pEditUserName = nullptr;
    QLineEdit* m_pEditPassword = nullptr;
};
