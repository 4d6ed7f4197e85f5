// The provisioning server's login window. The shell opens it on its own, over whatever is on the screen, when the
// server asks for a login; OK hands both texts to the provisioning service, which connects again, and closes it.
#pragma once

#include "platform/SubPage.h"

class CDlgAutoPCodeAuthorized : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgAutoPCodeAuthorized(QWidget* parent);

    bool eventFilter(QObject* target, QEvent* event) override;
    void Init() override;
    void Uninit() override;
    bool OnAction(const QString& action) override;
    bool LoadPageData() override;
    bool IsStatusChanged() override { return true; }
    bool SavePageData() override;
    bool IsInputDataValid(InputDataErrorInfo& /*info*/) override { return true; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    void SetData(void* data) override;

public slots:
    void OnBtnBackClick();
    void OnUIAction(const QString& action);

private:
    void InitData();
    void SetSoftKeyData(std::vector<CSoftKeyBarData>& keys) const;
    void OnBtnSaveClick();
    void OnBtnIMEClick();
    void OnBtnDeleteClick();

    QLineEdit* m_pEditUserName = nullptr;
    QLineEdit* m_pEditPassword = nullptr;
};
