// The Bluetooth page: a link to the phone's own Bluetooth identity, the on/off switch and, while Bluetooth is on, the
// devices under a header that counts them. What is done with a device belongs to the embedded device list.
#pragma once

#include "platform/MessageQueue.h"
#include "platform/SubPage.h"

class CDlgBluetoothDeviceList;
class CSettingBluetoothItem;
class qCheckBox;

class CDlgBluetoothMenu : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgBluetoothMenu(QWidget* parent);
    ~CDlgBluetoothMenu() override;

    // The page while the user has it in front in a menu; null otherwise.
    static CDlgBluetoothMenu* FindInFront();

    void Init() override {}
    void Uninit() override {}
    bool LoadPageData() override;
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return false; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;
    void OnItemAction(CFrameListBase* list, CListItem* item, int action) override;
    // Right on a paired device does what its "more" button does.
    bool eventFilter(QObject* target, QEvent* event) override;

    CDlgBluetoothDeviceList* GetDeviceList() const { return m_pDeviceList; }
    // The MAC of the selected device row; empty when another row is selected.
    QString GetCurrentBluetoothMac() const;
    void SetBluetooth(bool on);

public slots:
    void DoReLayout(bool devicesShown);

private slots:
    void OnSelectedItemCurrentChanged(int index);
    void OnSwitchDeviceStatus(bool on);
    void OnBluetoothItemNoteChange(const QString& note);
    void OnBtnScanClick();

private:
    void InitData();
    void BeforeScan();
    void LoadMenuList(bool devicesShown);
    void OnBtnSaveClick();
    void OnBtnEnterClick();
    // Changes the switch without taking it for the user's doing.
    void ShowSwitch(bool on);
    void AppendFixedRows(QVector<QWidgetPair>& rows) const;
    CSettingBluetoothItem* FindDeviceRow(const std::string& mac) const;
    QString DeviceHeader() const;

    static int OnBluetoothUITurnOnMessage(ETL_MsgQueueHelper::msgObject& message);

    qCheckBox* m_pBluetoothSwitch = nullptr;
    CDlgBluetoothDeviceList* m_pDeviceList = nullptr;
    bool m_bShowingSwitch = false;
};
