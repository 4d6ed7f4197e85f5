// One Bluetooth identity: by default the phone's own adapter, whose name the user may change; switched to a paired
// device, that device's name and MAC, its auto-connect flag, and Connect or Disconnect by its state. It is a window
// of its own. While a connect request of the page waits for its result, opCode tells the shell so.
#pragma once

#include "platform/Bluetooth.h"
#include "platform/SubPage.h"
#include "settings/pages/common/OwnedBox.h"

#include <memory>

class QComboBox;

enum BluetoothDetailType : int { BDT_PairedDevice = 0, BDT_LocalDevice = 1 };

class CDlgBluetoothDetail : public CDlgBaseSubPage
{
    Q_OBJECT
    Q_PROPERTY(int opCode READ GetOpCode)
public:
    static constexpr int OPCODE_CONNECTING = 2;

    explicit CDlgBluetoothDetail(QWidget* parent);

    void Init() override;
    void Uninit() override;
    void SetData(void* data) override;
    bool OnAction(const QString& action) override;
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;

    int GetOpCode() const { return m_iOpCode; }

    // Entry points for the shell: show a paired device, and the results that reach the page from outside.
    bool SetPageData(QString* mac);
    void OnETLMsg(int kind, int ok);
    void ConnectStatusChanged();
    void AcceptMessageBox();

protected:
    virtual void InitData();

private slots:
    void OnCurrentIndexChange(int row);

private:
    // False while the page has no record.
    bool GetCurrentPageData(DeviceInfo& info);
    void ShowDevice(const DeviceInfo& device);
    void UpdateSoftkeyFN4(int row);
    // Save, Connect or Disconnect, by the page's type, the row and the device's state.
    void FillSoftkeyFN4(CSoftKeyBarData& key, int row);
    void OnConnect();
    void OnDisconnect();
    void OnBtnIMEClick();
    void OnBtnDeleteClick();
    void OnBtnSaveClick();

    std::unique_ptr<DeviceInfo> m_pDeviceInfo;
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pMacEdit = nullptr;
    QComboBox* m_pAutoConnectCombo = nullptr;
    QString m_strMac;
    int m_iOpCode = 0;
    int m_iDetailType = BDT_LocalDevice;
    bool m_bWaitBox = false;
    OwnedBox m_waitBox;
};
