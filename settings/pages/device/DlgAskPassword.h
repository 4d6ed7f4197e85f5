// Asks for one password or PIN and hands it to whoever opened the page, through a signal. It stores nothing and
// logs nothing.
#pragma once

#include "platform/SubPage.h"

#include <string>

class CDlgAskPassword : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgAskPassword(QWidget* parent);

    void SetData(void* data) override;
    void Init() override;
    // Whoever opens the page next connects afresh.
    void Uninit() override;
    bool LoadPageData() override { return true; }
    bool IsStatusChanged() override { return true; }
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;
    bool SaveCompleted() override { return false; }
    void OnBack() override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool eventFilter(QObject* target, QEvent* event) override;

signals:
    // The typed text, in UTF-8.
    void SubmitPassword(std::string password);
    void CancelInputPassword();

private:
    void InitData();

    QLineEdit* m_pPasswordEdit = nullptr;
};
