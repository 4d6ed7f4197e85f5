// The mobility page: whether the account's Mobility service is on, the mobile number, which phone rings, and the
// options for calls that reach the mobile. The server keeps all of it.
#pragma once

#include "settings/pages/hostedpbx/XsiRequestCycle.h"

class QComboBox;
class QLineEdit;
class qCheckBox;

class CDlgMobility : public CXsiRecordPage<SMobility>
{
    Q_OBJECT
public:
    explicit CDlgMobility(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override { return false; }
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;

private:
    void InitData();
    void GetMobilityData() { ShowServiceRecord(); }
    void ReadServiceRecord(SMobility& record) const override;
    void SendRecord(const SMobility& record) override;
    void SendQuery() override;
    void CancelRequest() override;
    void ShowServiceData() override { GetMobilityData(); }

    qCheckBox* m_pActive = nullptr;
    QComboBox* m_pPhoneToRing = nullptr;
    qCheckBox* m_pDiversionInhibitor = nullptr;
    qCheckBox* m_pAnswerConfirmation = nullptr;
    qCheckBox* m_pAlertClickToDial = nullptr;
    qCheckBox* m_pAlertGroupPaging = nullptr;
    qCheckBox* m_pServerCallControl = nullptr;
    QLineEdit* m_pNumber = nullptr;
};
