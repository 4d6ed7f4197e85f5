// 802.1x port authentication: the method, and its identity and password.
#pragma once

#include "settings/pages/network/NetworkPage.h"

class CDlgNetworkX_Mode : public CNetworkPage<Network802Dot1xData>
{
    Q_OBJECT
public:
    explicit CDlgNetworkX_Mode(QWidget* parent);

    bool IsInputDataValid(InputDataErrorInfo& info) override;

protected slots:
    // The slot ignores the index and reads the mode from the box itself.
    void OnCmbBoxX_ModeCurrentIndexChanged(int index);

private:
    void InitData();
    // Compares the item's data, not its position, so the choices can be reordered. With no
    // selection toInt() gives 0, which is no real choice; IsChanged() therefore looks at the index
    // first.
    bool HasMethod() const { return m_pMode->currentData().toInt() != DOT1X_DISABLED; }
    bool IsChanged(const Network802Dot1xData& stored) const override;
    bool ReadRecord(Network802Dot1xData& record) const override;
    bool WriteRecord(const Network802Dot1xData& record) override;

    QComboBox* m_pMode = nullptr;
    QLineEdit* m_pIdentity = nullptr;
    QLineEdit* m_pPassword = nullptr;
};
