// Restarts the phone: one large button, and a question before it acts.
#pragma once

#include "platform/SubPage.h"

class qUIPushButton;

class CDlgRebootPage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgRebootPage(QWidget* parent);

    bool LoadPageData() override { return true; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;

protected:
    virtual void InitData();

private slots:
    void OnBtnRebootClicked();

private:
    qUIPushButton* m_pBtnReboot = nullptr;
};
