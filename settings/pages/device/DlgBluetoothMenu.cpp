#include "settings/pages/device/DlgBluetoothMenu.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Bluetooth.h"
#include "platform/Log.h"
#include "platform/Menu.h"
#include "platform/Widgets.h"
#include "platform/WindowStack.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/SettingBluetoothItem.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/device/BluetoothNotes.h"
#include "settings/pages/device/DlgBluetoothDeviceList.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {

// The rows above the devices: the link, the switch and the header.
constexpr int FIRST_DEVICE_INDEX = 3;
constexpr int LINK_INDEX = 0;

// The rows of this page show no index; only the link does so during a scan.
QWidgetPair Row(const QString& label, int itemType, const QString& action = {}, QWidget* editor = nullptr)
{
    QWidgetPair row;
    row.label = label;
    row.widget = editor;
    row.action = action;
    row.itemType = itemType;
    row.showIndex = false;
    return row;
}

QWidgetPair HeaderRow(const QString& text)
{
    return Row(text, ITEM_BLUETOOTH_HEADER);
}

void LogSwitch(const char* state)
{
    app_log(LOG_SETTINGS, LEVEL_DETAIL, "OnSwitchDeviceStatus(%s)\n", state);
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnSwitchDeviceStatus(%s)\n", state);
}

} // namespace

CDlgBluetoothMenu::CDlgBluetoothMenu(QWidget* parent) : CDlgBaseSubPage(parent)
{
    m_eWindowType = WT_SUB_PAGE;
    InitData();
}

CDlgBluetoothMenu::~CDlgBluetoothMenu()
{
    if (m_pDeviceList) {
        disconnect(m_pDeviceList, nullptr, this, nullptr);
        disconnect(m_pBluetoothSwitch->GetRadioButtonOn(), nullptr, this, nullptr);
        EtlMsgHandler_UnregisterMsgHandle(BLUETOOTH_MSG_POWER_ON, BLUETOOTH_MSG_POWER_ON, OnBluetoothUITurnOnMessage);
        // The list refuses a PIN that is still asked for, and must not find this page half gone when it does.
        delete std::exchange(m_pDeviceList, nullptr);
    }
}

void CDlgBluetoothMenu::InitData()
{
    m_pBluetoothSwitch = new qCheckBox(this);
    m_pBluetoothSwitch->hide();
    m_pDeviceList = new CDlgBluetoothDeviceList(this);
    m_pDeviceList->hide();
    m_pDeviceList->SetBluetoothMenu(this);
    m_pBluetoothSwitch->installEventFilter(this);
    m_pDeviceList->installEventFilter(this);

    ShowSwitch(Bluetooth_IsEnable());
    LoadMenuList(Bluetooth_IsEnable());

    connect(m_pDeviceList, &CDlgBluetoothDeviceList::BluetoothItemNoteChange, this,
            &CDlgBluetoothMenu::OnBluetoothItemNoteChange);
    connect(m_pBluetoothSwitch->GetRadioButtonOn(), &QRadioButton::toggled, this,
            &CDlgBluetoothMenu::OnSwitchDeviceStatus);
    connect(m_pDeviceList, &CDlgBluetoothDeviceList::ReLayout, this, &CDlgBluetoothMenu::DoReLayout);
    connect(m_pFrameList, &CFrameListBase::CurrentIndexChanged, this, &CDlgBluetoothMenu::OnSelectedItemCurrentChanged);
    EtlMsgHandler_RegisterMsgHandle(BLUETOOTH_MSG_POWER_ON, BLUETOOTH_MSG_POWER_ON, OnBluetoothUITurnOnMessage);
}

CDlgBluetoothMenu* CDlgBluetoothMenu::FindInFront()
{
    auto* menu = qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
    return menu ? qobject_cast<CDlgBluetoothMenu*>(menu->GetCurrentSubPage()) : nullptr;
}

void CDlgBluetoothMenu::ShowSwitch(bool on)
{
    const QScopedValueRollback<bool> showing(m_bShowingSwitch, true);
    m_pBluetoothSwitch->SetData(on);
}

void CDlgBluetoothMenu::LoadMenuList(bool devicesShown)
{
    if (devicesShown && Bluetooth_GetDeviceState() != 0) {
        m_pDeviceList->LoadPairedDevice();
        DoReLayout(true);
    } else {
        Bluetooth_SetEnable(false);
        DoReLayout(false);
    }
}

void CDlgBluetoothMenu::AppendFixedRows(QVector<QWidgetPair>& rows) const
{
    rows.append(Row(TranslateText("My Device Information"), ITEM_MENU, "Enter"));
    rows.append(Row(TranslateText("Bluetooth"), ITEM_PLAIN, "Enter", m_pBluetoothSwitch));
}

// The number and the name are put in at once, so that a name holding "%1" stays as it is.
QString CDlgBluetoothMenu::DeviceHeader() const
{
    if (!m_pDeviceList->AreDevicesRead())
        return TranslateText("Load Failed!"); // "0 bluetooth devices:" would not be true.
    const QString count = QString::number(m_pDeviceList->GetDeviceRows().size());
    const QString& connected = m_pDeviceList->GetConnectedName();
    if (connected.isEmpty())
        return QString("%1 %2").arg(count, TranslateText("bluetooth devices:"));
    return QString("%1 %2%3%4").arg(count, TranslateText("bluetooth devices(Connecting with "), connected, "):");
}

void CDlgBluetoothMenu::DoReLayout(bool devicesShown)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothMenu::DoReLayout]\n");
    const QString selected = GetCurrentBluetoothMac();
    int index = GetCurrentIndex();
    MakeReadyForRelayout();

    // The selection follows a device that was moved; the rows above the devices stay where they are.
    const int move = m_pDeviceList->GetMoveUpOrNot();
    if (move == 1 && index > FIRST_DEVICE_INDEX)
        --index;
    else if (move == 0 && index >= FIRST_DEVICE_INDEX && index <= m_pDeviceList->GetPairedCount() + 1)
        ++index;
    SetCurrentIndex(index);

    QVector<QWidgetPair> rows;
    AppendFixedRows(rows);
    if (devicesShown && Bluetooth_IsEnable()) {
        rows.append(HeaderRow(DeviceHeader()));
        rows += m_pDeviceList->GetDeviceRows();
        for (auto row = rows.begin() + FIRST_DEVICE_INDEX; row != rows.end(); ++row)
            row->showIndex = false;
    }
    AddWidget(rows, true);
    // A device that has been paired moves up to the others, and the selection goes with it.
    if (CSettingBluetoothItem* row = FindDeviceRow(selected.toStdString()))
        SetCurrentIndex(row->GetDataIndex());
    UpdateWnd();
}

void CDlgBluetoothMenu::BeforeScan()
{
    const int index = GetCurrentIndex();
    MakeReadyForRelayout();
    SetCurrentIndex(index);

    QVector<QWidgetPair> rows;
    AppendFixedRows(rows);
    rows.first().showIndex = true;
    rows.append(HeaderRow(TranslateText("Scaning bluetooth devices...")));
    AddWidget(rows, true);
    UpdateWnd();
}

bool CDlgBluetoothMenu::OnAction(const QString& action)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothMenu::OnAction][%s]\n", qUtf8Printable(action));
    if (action == "Save") {
        OnBtnSaveClick();
    } else if (action == "Enter") {
        OnBtnEnterClick();
    } else if (action == "Scan") {
        OnBtnScanClick();
    } else if (action == "Connect" || action == "Disconnect") {
        return m_pDeviceList->OnAction(action);
    } else if (action == "Delete All") {
        m_pDeviceList->OnAction(action);
        if (m_pDeviceList->IsResetList())
            DoReLayout(false);
        emit RefreshSoftkey();
    } else {
        return false;
    }
    return true;
}

void CDlgBluetoothMenu::OnBtnEnterClick()
{
    if (Bluetooth_GetDeviceState() == 0) {
        ShowBluetoothMessage("No found bluetooth adapter.");
        return;
    }
    if (m_pFrameList->GetSelectDataIndex() == LINK_INDEX)
        BaseUI_CreateSubPage("OpenSubPage(my_device_information)", 0);
}

void CDlgBluetoothMenu::OnBtnScanClick()
{
    if (Bluetooth_GetDeviceState() == 0) {
        ShowSwitch(false);
        ShowBluetoothMessage("No found bluetooth adapter.");
        return;
    }
    BeforeScan();
    m_pDeviceList->SetData(nullptr);
    emit RefreshSoftkey();
}

void CDlgBluetoothMenu::OnBtnSaveClick()
{
    const bool on = m_pBluetoothSwitch->GetData();
    if (on && Bluetooth_GetDeviceState() == 0) {
        ShowBluetoothMessage("No found bluetooth adapter.");
        return;
    }
    if (!Bluetooth_SetEnable(on)) {
        SaveFailed();
        return;
    }
    LoadMenuList(on);
    emit RefreshSoftkey();
    ShowNote("Saved!");
}

void CDlgBluetoothMenu::OnSwitchDeviceStatus(bool /*on*/)
{
    if (m_bShowingSwitch)
        return;
    const bool on = m_pBluetoothSwitch->GetData();
    if (Bluetooth_GetDeviceState() == 0) {
        ShowSwitch(false);
        ShowBluetoothMessage("No found bluetooth adapter.");
        return;
    }
    LogSwitch(on ? "On" : "Off");
    if (!Bluetooth_SetEnable(on)) {
        ShowSwitch(!on);
        SaveFailed();
        return;
    }
    if (on)
        CommonUnits_RemoveStatus(PHONE_STATUS_BLUETOOTH_OFF);
    else
        DoReLayout(false);
    emit RefreshSoftkey();
}

bool CDlgBluetoothMenu::LoadPageData()
{
    if (Bluetooth_GetDeviceState() == 0) {
        Bluetooth_SetEnable(false);
        ShowSwitch(false);
    } else {
        ShowSwitch(Bluetooth_IsEnable());
    }
    return true;
}

bool CDlgBluetoothMenu::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    for (CSoftKeyBarData& key : keys) {
        RemoveSoftkey(key);
        key.icon.clear();
    }
    if (Bluetooth_IsEnable() && m_pBluetoothSwitch->GetData()) {
        SetSoftkey(keys[SOFTKEY_IME], "Scan", "Scan", "softkey_scan.png");
        if (!m_pDeviceList->GetDeviceRows().isEmpty())
            SetSoftkey(keys[SOFTKEY_BACK], "Delete All", "Delete All", "softkey_delete.png");
    }
    SetSoftKey(keys);
    return true;
}

void CDlgBluetoothMenu::OnSelectedItemCurrentChanged(int /*index*/)
{
    emit RefreshSoftkey();
}

CSettingBluetoothItem* CDlgBluetoothMenu::FindDeviceRow(const std::string& mac) const
{
    for (CListItem* item : m_pFrameList->GetItems()) {
        auto* row = qobject_cast<CSettingBluetoothItem*>(item);
        if (row && row->GetDevice().address == mac)
            return row;
    }
    return nullptr;
}

void CDlgBluetoothMenu::OnItemAction(CFrameListBase* list, CListItem* item, int action)
{
    if (!qobject_cast<CSettingItem*>(item))
        return;
    auto* device = qobject_cast<CSettingBluetoothItem*>(item);
    if (action != ITEM_ACTION_DETAIL || !device) {
        CDlgBaseSubPage::OnItemAction(list, item, action);
        return;
    }

    // The box below waits, and a message may rebuild the rows meanwhile: the device is found again by its MAC.
    const std::string mac = device->GetDevice().address;
    m_pDeviceList->SetDetailMac({});
    m_pDeviceList->SetDetailMac(QString::fromStdString(mac));
    SetCurrentIndex(item->GetDataIndex());
    UpdateWnd();
    m_pDeviceList->OnAction("Detail");

    const int answer = m_pDeviceList->GetAutoConnectAnswer();
    if (answer != -1) {
        setFocus(Qt::OtherFocusReason);
        if (CSettingBluetoothItem* row = FindDeviceRow(mac))
            row->SetAutoConnect(answer == 1);
    }
    emit RefreshSoftkey();
}

bool CDlgBluetoothMenu::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Right) {
        auto* device = qobject_cast<CSettingBluetoothItem*>(m_pFrameList->GetSelectItem());
        if (device && device->GetDevice().paired) {
            OnItemAction(m_pFrameList, device, ITEM_ACTION_DETAIL);
            return true;
        }
    }
    return CDlgBaseSubPage::eventFilter(target, event);
}

QString CDlgBluetoothMenu::GetCurrentBluetoothMac() const
{
    const auto* device = qobject_cast<CSettingBluetoothItem*>(m_pFrameList->GetSelectItem());
    return device ? QString::fromStdString(device->GetDevice().address) : QString();
}

void CDlgBluetoothMenu::OnBluetoothItemNoteChange(const QString& note)
{
    if (auto* device = qobject_cast<CSettingBluetoothItem*>(m_pFrameList->GetSelectItem()))
        device->SetNote(TranslateText(note).toStdString());
}

void CDlgBluetoothMenu::SetBluetooth(bool on)
{
    if (!m_pBluetoothSwitch->GetData())
        m_pBluetoothSwitch->SetData(on);
    else
        OnAction("Scan");
}

int CDlgBluetoothMenu::OnBluetoothUITurnOnMessage(ETL_MsgQueueHelper::msgObject& message)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnBluetoothUIMessage message[%d]!!\n", message.message);
    CDlgBluetoothMenu* page = FindInFront();
    if (page && message.message == BLUETOOTH_MSG_POWER_ON) {
        MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); // The scan's box opens over no other.
        page->m_pDeviceList->OnAction("Scan");
    }
    return 1;
}
