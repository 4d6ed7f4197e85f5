// The hot-desking login: a user takes the phone over with their own SIP account. Configuration keys say which fields
// the form shows, with a second set for the logon wizard. The form starts empty; saving merges what was typed into
// the stored hot-desking record and closes the window.
#pragma once

#include "platform/HotDesking.h"
#include "settings/pages/hostedpbx/StandaloneWindow.h"

#include <array>

class QLabel;
class QLineEdit;

class CDlgHotDeskBase : public CStandaloneWindow
{
    Q_OBJECT
public:
    enum Field { REGISTER_NAME, USER_NAME, PASSWORD, SIP_SERVER1, SIP_SERVER2, OUTBOUND_PROXY, FIELD_COUNT };

    explicit CDlgHotDeskBase(QWidget* parent);

    void Init() override;
    void Uninit() override;
    virtual void SetData();
    void SetData(void* /*data*/) override { SetData(); }
    bool LoadPageData() override;
    bool IsStatusChanged() override { return true; }
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    // False, with a note, when the stored record could not be read or written.
    bool SavePageData() override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    void UpdateSoftkeyBySelectedItemType() override;
    bool OnAction(const QString& action) override;

protected:
    virtual void InitData();
    // Overwrites the fields that the form shows.
    void GetCurrentPageData(HotDeskBaseData& data) const;

private slots:
    void OnBtnBackClick();
    void OnUIAction(const QString& action);

private:
    void OnBtnIMEClick();
    void OnBtnDeleteClick();
    void OnBtnSaveClick();
    void SetSoftKeyData();
    QLineEdit* FieldEdit(Field field) const { return m_fields[field]; }

    std::array<QLineEdit*, FIELD_COUNT> m_fields{};
    QLabel* m_pNoneLabel = nullptr;
    std::vector<QMetaObject::Connection> m_connections;
};
