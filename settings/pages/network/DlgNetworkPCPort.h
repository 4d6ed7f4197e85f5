// Whether the PC port is a bridge or a router, and as a router its address.
#pragma once

#include "settings/pages/network/RouterPage.h"

class CDlgNetworkPCPort : public CRouterForm
{
    Q_OBJECT
public:
    explicit CDlgNetworkPCPort(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool SavePageData() override;
    bool OnAction(const QString& action) override;

protected slots:
    void OnCmbTypeChanged(int index);

private:
    void InitData();
    int ChosenMode() const { return m_pType->currentIndex() < 0 ? m_iStoredMode : m_pType->currentData().toInt(); }

    int m_iStoredMode = PC_PORT_BRIDGE;
    bool m_bTypeShown = false; // once the first load has shown the stored mode
    QComboBox* m_pType = nullptr;
};
