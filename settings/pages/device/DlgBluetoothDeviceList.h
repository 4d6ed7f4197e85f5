// The Bluetooth devices and all that the user does with one: scanning, pairing with a PIN, connecting,
// disconnecting, moving, connecting automatically and deleting. The Bluetooth menu embeds it, never shown, and copies
// its rows; the service's messages reach it only while that menu is in front.
#pragma once

#include "platform/Bluetooth.h"
#include "platform/MessageQueue.h"
#include "platform/SubPage.h"
#include "settings/pages/common/OwnedBox.h"

#include <optional>

class CDlgBluetoothMenu;

enum EListType : int { LIST_TYPE_NONE = 0, LIST_TYPE_PAIRED = 1, LIST_TYPE_SCAN = 2 };

class CDlgBluetoothDeviceList : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgBluetoothDeviceList(QWidget* parent);
    ~CDlgBluetoothDeviceList() override;

    void Init() override;
    void Uninit() override;
    void OnReturnToIdle() override;
    // Starts a scan.
    void SetData(void* data) override;
    bool OnAction(const QString& action) override;
    bool LoadPageData() override { return true; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return true; }
    bool eventFilter(QObject* target, QEvent* event) override;

    // For the menu that embeds the page.
    void SetBluetoothMenu(CDlgBluetoothMenu* menu) { m_pBluetoothMenu = menu; }
    // Lists the paired devices and makes the service forget the others.
    void LoadPairedDevice();
    void SetDetailMac(const QString& mac) { m_strDetailMac = mac; }
    // -1 none, 1 up, 0 down; asking forgets it.
    int GetMoveUpOrNot() { return std::exchange(m_iMoveUp, -1); }
    const QVector<QWidgetPair>& GetDeviceRows() const { return m_vecWidgets; }
    int GetPairedCount() const { return m_iPairedCount; }
    const QString& GetConnectedName() const { return m_strConnectedName; }
    // False when the rows were built without the devices, since the service could not list them.
    bool AreDevicesRead() const { return m_bDevicesRead; }
    // After "Delete All": whether the devices were deleted.
    bool IsResetList() const { return m_bResetList; }
    // What the last detail box did to the auto-connect flag: -1 nothing, 1 on, 0 off.
    int GetAutoConnectAnswer() const { return m_iAutoConnectAnswer; }

    // For a shell that shows the page on its own.
    void InitData();
    void LoadAllDeviceList(bool reset);

    static int OnBluetoothUIMessage(ETL_MsgQueueHelper::msgObject& message);

signals:
    void ReLayout(bool devicesShown);
    // A note for the selected row, English and marked.
    void BluetoothItemNoteChange(const QString& note);

private slots:
    void OnSubmitBTPassword(const std::string& pin);
    void OnCancelBTPassword();
    void OnEnterAction(const QString& action);

private:
    // A note for one device that the next rebuild of the rows puts under it.
    struct ResultNote
    {
        QString mac;
        const char* text;
    };

    void LoadDeviceList(bool reset);
    void LoadPairedDeviceList(bool reset);
    void AddPairedDevice(const std::list<DeviceInfo>& devices);
    void AddNotPairedDevice(const std::list<DeviceInfo>& devices);
    void ReadDevices(std::list<DeviceInfo>& devices);
    void DeleteNotPairedDevice(const std::list<DeviceInfo>& devices);
    void AddDeviceRow(const DeviceInfo& device, bool connected, const char* note);
    const char* TakeResultNote(const char* mac);
    void UpdateDeviceList(int kind, int ok, const QString& mac = {});
    void ClearDeviceList();
    void SetListType(EListType type);
    void OnBtnScanClick(bool reset, bool refresh);
    void OnBtnConnect(const QString& mac);
    void OnBtnDisconnect(const QString& mac);
    void OnBtnDelete(const QString& mac);
    void OnBtnDeleteAll();
    void OnBtnMoveUp(const QString& mac);
    void OnBtnMoveDown(const QString& mac);
    void ShowDetailBox();
    void DealWithDetailOperator(int code, const QString& mac);
    void ShowPasswordMesaageBox(const QString& mac);
    void ResetAskStatus();
    void AcceptMessageBox();
    QString GetBluetoothMac() const;
    void SetBluetoothItemNote(const char* note);

    int m_iLastAction = 0; // 0 none, 1 connect, 2 disconnect: the request whose result is awaited
    int m_iAutoConnectAnswer = -1;
    int m_iMoveUp = -1;
    int m_iPairedCount = 0;
    EListType m_eListType = LIST_TYPE_NONE;
    bool m_bResetList = true;
    bool m_bWaitBox = false;
    bool m_bAskingPin = false;
    bool m_bDevicesRead = true;
    QString m_strOperateMac;
    QString m_strDetailMac;
    QString m_strConnectedName;
    QString m_strPinMac; // the device that asked for its PIN
    std::optional<ResultNote> m_resultNote;
    CDlgBluetoothMenu* m_pBluetoothMenu = nullptr;
    OwnedBox m_waitBox;
};
