#include "settings/pages/device/DlgBluetoothDeviceList.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Log.h"
#include "platform/WindowStack.h"
#include "settings/frame/BluetoothAddData.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/ScreenLayout.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/device/BluetoothNotes.h"
#include "settings/pages/device/DlgAskPassword.h"
#include "settings/pages/device/DlgBluetoothMenu.h"

#include <QKeyEvent>

namespace {

constexpr unsigned MESSAGES[] = {BLUETOOTH_MSG_STATE_CHANGE, BLUETOOTH_MSG_REQ_PIN};

enum LAST_ACTION : int { ACTION_NONE = 0, ACTION_CONNECT = 1, ACTION_DISCONNECT = 2 };

// The MAC that a message of the service names, if it names one.
QString MacOf(const ETL_MsgQueueHelper::msgObject& message)
{
    const void* data = message.GetExtraData();
    return data ? QString::fromUtf8(static_cast<const char*>(data)) : QString();
}

const char* ResultText(int kind, bool ok)
{
    if (kind == BT_RESULT_CONNECT)
        return ok ? "Connect Success." : "Connect failed.";
    return ok ? "Disconnect Success." : "Disconnect Failed.";
}

} // namespace

CDlgBluetoothDeviceList::CDlgBluetoothDeviceList(QWidget* parent) : CDlgBaseSubPage(parent)
{
    m_eWindowType = WT_SUB_PAGE;
    Init();
    for (unsigned id : MESSAGES)
        EtlMsgHandler_RegisterMsgHandle(id, id, OnBluetoothUIMessage);
}

CDlgBluetoothDeviceList::~CDlgBluetoothDeviceList()
{
    ResetAskStatus();
    for (unsigned id : MESSAGES)
        EtlMsgHandler_UnregisterMsgHandle(id, id, OnBluetoothUIMessage);
}

void CDlgBluetoothDeviceList::Init()
{
    m_pFrameList->Clear(true);
    m_bResetList = true;
    m_eListType = LIST_TYPE_NONE;
}

void CDlgBluetoothDeviceList::Uninit()
{
    ResetAskStatus();
}

void CDlgBluetoothDeviceList::OnReturnToIdle()
{
    ResetAskStatus();
}

void CDlgBluetoothDeviceList::SetData(void* /*data*/)
{
    OnBtnScanClick(true, false);
}

void CDlgBluetoothDeviceList::InitData()
{
    m_pFrameList->SetRect(0, 0, RECT_SETTING.width(), RECT_SETTING.height());
    connect(m_pFrameList, &CFrameListBase::ProcessCurrentItem, this, &CDlgBluetoothDeviceList::OnEnterAction,
            Qt::UniqueConnection);
    installEventFilter(this);
}

QString CDlgBluetoothDeviceList::GetBluetoothMac() const
{
    return m_pBluetoothMenu ? m_pBluetoothMenu->GetCurrentBluetoothMac() : QString();
}

void CDlgBluetoothDeviceList::SetBluetoothItemNote(const char* note)
{
    emit BluetoothItemNoteChange(TranslateText(note));
}

void CDlgBluetoothDeviceList::LoadDeviceList(bool reset)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "LoadDeviceList m_eListType: %d\n", m_eListType);
    LoadPairedDeviceList(reset);
}

void CDlgBluetoothDeviceList::LoadPairedDeviceList(bool reset)
{
    std::list<DeviceInfo> devices;
    ReadDevices(devices);
    m_strConnectedName.clear();
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothDeviceList::LoadPairedDeviceList][Num = %d]\n",
            static_cast<int>(devices.size()));
    m_pFrameList->Clear(reset);
    m_vecWidgets.clear();
    AddPairedDevice(devices);
    AddNotPairedDevice(devices);
    m_resultNote.reset(); // A device that is gone takes its note with it.
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothDeviceList::LoadPairedDeviceList][end]\n");
    emit ReLayout(true);
}

void CDlgBluetoothDeviceList::LoadPairedDevice()
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "LoadPairedDevice\n");
    std::list<DeviceInfo> devices;
    ReadDevices(devices);
    DeleteNotPairedDevice(devices);
    m_strConnectedName.clear();
    m_pFrameList->Clear(true);
    m_vecWidgets.clear();
    AddPairedDevice(devices);
    app_log(LOG_SETTINGS, LEVEL_TRACE, "LoadPairedDevice end\n");
}

void CDlgBluetoothDeviceList::ReadDevices(std::list<DeviceInfo>& devices)
{
    m_bDevicesRead = Bluetooth_GetDeviceList(devices);
    if (!m_bDevicesRead) {
        devices.clear();
        app_log(LOG_SETTINGS, LEVEL_WARNING, "The Bluetooth devices could not be read\n");
    }
}

void CDlgBluetoothDeviceList::DeleteNotPairedDevice(const std::list<DeviceInfo>& devices)
{
    for (const DeviceInfo& device : devices) {
        if (!IsPairedState(device.state))
            Bluetooth_DeleteDevice(device.mac);
    }
}

void CDlgBluetoothDeviceList::AddDeviceRow(const DeviceInfo& device, bool connected, const char* note)
{
    BluetoothAddData data;
    data.name = QString::fromStdString(device.name);
    data.address = device.mac;
    data.note = note ? TranslateText(note).toStdString() : std::string();
    data.paired = IsPairedState(device.state);
    data.connected = connected;
    data.autoConnect = data.paired && device.autoConnect;

    QWidgetPair row;
    row.action = connected ? "Disconnect" : "Connect";
    row.itemType = ITEM_BLUETOOTH;
    row.data = QVariant::fromValue(data);
    m_vecWidgets.append(std::move(row));
}

// The note of a result goes to the device that it concerns, once.
const char* CDlgBluetoothDeviceList::TakeResultNote(const char* mac)
{
    if (!m_resultNote || m_resultNote->mac != QString::fromUtf8(mac))
        return nullptr;
    const char* text = m_resultNote->text;
    m_resultNote.reset();
    return text;
}

void CDlgBluetoothDeviceList::AddPairedDevice(const std::list<DeviceInfo>& devices)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothDeviceList::AddPairedDevice][start]\n");
    int added = 0;
    for (const DeviceInfo& device : devices) {
        app_log(LOG_SETTINGS, LEVEL_TRACE, "Mac = [%s]\n", device.mac);
        if (!IsPairedState(device.state))
            continue;
        const bool connected = device.state == BT_DEVICE_CONNECTED;
        const char* note = TakeResultNote(device.mac);
        if (connected) {
            m_strConnectedName = QString::fromStdString(device.name);
            if (!note || std::string(note) != "Disconnect Failed.")
                note = "Connect Success.";
        }
        AddDeviceRow(device, connected, note);
        ++added;
    }
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothDeviceList::AddPairedDevice][end][%d]\n", added);
    m_iPairedCount = added;
}

void CDlgBluetoothDeviceList::AddNotPairedDevice(const std::list<DeviceInfo>& devices)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothDeviceList::AddNotPairedDevice][start]\n");
    int added = 0;
    for (const DeviceInfo& device : devices) {
        if (IsPairedState(device.state))
            continue;
        AddDeviceRow(device, false, TakeResultNote(device.mac));
        ++added;
    }
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothDeviceList::AddNotPairedDevice][end][%d]\n", added);
}

void CDlgBluetoothDeviceList::LoadAllDeviceList(bool reset)
{
    std::list<DeviceInfo> devices;
    Bluetooth_GetScanedDeviceList(devices);
    m_pFrameList->Clear(reset);
    m_vecWidgets.clear();
    for (const DeviceInfo& device : devices)
        AddDeviceRow(device, false, nullptr);
    if (m_vecWidgets.isEmpty()) {
        RemoveSoftkey(m_vecSoftKey[SOFTKEY_SAVE]);
        GetMainWndInstance()->DrawSoftkey(this);
    }
    emit ReLayout(true);
}

void CDlgBluetoothDeviceList::UpdateDeviceList(int kind, int ok, const QString& mac)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "UpdateDeviceList[%d][%d]\n", kind, ok);
    if (kind == BT_RESULT_CONNECT || kind == BT_RESULT_DISCONNECT) {
        // A result that names no device concerns the one of the last request.
        const QString concerned = !mac.isEmpty() ? mac : m_iLastAction != ACTION_NONE ? m_strOperateMac : QString();
        if (!concerned.isEmpty())
            m_resultNote = ResultNote{concerned, ResultText(kind, ok != 0)};
        if (concerned == m_strOperateMac)
            m_iLastAction = ACTION_NONE;
    }
    LoadDeviceList(m_bResetList);
}

void CDlgBluetoothDeviceList::ClearDeviceList()
{
    m_pFrameList->Clear(true);
    if (m_eListType == LIST_TYPE_PAIRED)
        RemoveSoftkey(m_vecSoftKey[SOFTKEY_DELETE]);
    else if (m_eListType == LIST_TYPE_SCAN)
        SetSoftkey(m_vecSoftKey[SOFTKEY_DELETE], "Refresh", "Refresh", "softkey_refresh.png");
    RemoveSoftkey(m_vecSoftKey[SOFTKEY_SAVE]);
}

void CDlgBluetoothDeviceList::SetListType(EListType type)
{
    if (m_eListType == type)
        return;
    InitSoftKeyData();
    m_bResetList = true;
    ClearDeviceList();
    m_eListType = type;
    if (type == LIST_TYPE_PAIRED) {
        SetSoftkey(m_vecSoftKey[SOFTKEY_IME], "Scan", "Scan", "softkey_scan.png");
    } else if (type == LIST_TYPE_SCAN) {
        SetSoftkey(m_vecSoftKey[SOFTKEY_DELETE], "Refresh", "Refresh", "softkey_refresh.png");
        SetSoftkey(m_vecSoftKey[SOFTKEY_SAVE], "Connect", "Connect", "softkey_connect.png");
    } else {
        SetWindowTitle({});
    }
}

void CDlgBluetoothDeviceList::OnBtnScanClick(bool reset, bool refresh)
{
    if (Bluetooth_GetDeviceState() == 0) {
        ClearDeviceList();
        ShowBluetoothMessage("No found bluetooth adapter.");
        return;
    }
    m_bWaitBox = true;
    m_bResetList = reset;
    SetListType(LIST_TYPE_SCAN);

    std::list<DeviceInfo> devices;
    Bluetooth_GetDeviceList(devices);
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothDeviceList::OnBtnScanClick][Num = %d]\n",
            static_cast<int>(devices.size()));
    if (!Bluetooth_StartScanDevice()) {
        m_bWaitBox = false;
        LoadDeviceList(m_bResetList); // The devices known before are still there.
        ShowBluetoothMessage(refresh ? "Refresh Failed." : "Scan Failed.");
        return;
    }
    const POPUPBOX_RESULT result =
        m_waitBox.Show(TranslateText(refresh ? "Refreshing.." : "Scaning..."), POPUPBOX_WAIT, NO_TIMEOUT);
    m_bWaitBox = false;
    if (result == POPUPBOX_CANCEL)
        Bluetooth_StopScanDevice();
}

void CDlgBluetoothDeviceList::OnBtnConnect(const QString& mac)
{
    if (Bluetooth_GetDeviceState() == 0) {
        ShowBluetoothMessage("No Bluetooth Adapter Found.");
        return;
    }
    m_strOperateMac = mac;
    DeviceInfo device;
    Bluetooth_GetBluetoothInfoByMac(MacText(mac).c_str(), device);
    if (device.state == BT_DEVICE_CONNECTED) {
        m_iLastAction = ACTION_NONE;
        SetBluetoothItemNote("Has Connected");
        return;
    }
    const bool accepted = Bluetooth_ConnectDevice(MacText(mac).c_str()) != 0;
    if (!accepted)
        m_iLastAction = ACTION_NONE;
    SetBluetoothItemNote(accepted ? "Connecting.." : "Connect failed.");
}

void CDlgBluetoothDeviceList::OnBtnDisconnect(const QString& mac)
{
    if (Bluetooth_GetDeviceState() == 0) {
        ShowBluetoothMessage("No Bluetooth Adapter Found.");
        return;
    }
    m_strOperateMac = mac;
    const bool accepted = Bluetooth_DisconnectDevice(MacText(mac).c_str()) != 0;
    if (!accepted)
        m_iLastAction = ACTION_NONE;
    SetBluetoothItemNote(accepted ? "Disconnecting.." : "Disconnect Failed.");
}

bool CDlgBluetoothDeviceList::OnAction(const QString& action)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "[CDlgBluetoothDeviceList::OnAction][%s]\n", qUtf8Printable(action));
    m_iAutoConnectAnswer = -1;
    m_iMoveUp = -1;
    const QString mac = GetBluetoothMac();

    if (action == "Back" || action == "Option") {
        return true;
    } else if (action == "Scan" || action == "Refresh") {
        OnBtnScanClick(false, action == "Refresh");
    } else if (action == "Connect") {
        m_iLastAction = ACTION_CONNECT;
        OnBtnConnect(mac);
    } else if (action == "Disconnect") {
        m_iLastAction = ACTION_DISCONNECT;
        OnBtnDisconnect(mac);
    } else if (action == "Detail") {
        if (m_strDetailMac.isEmpty())
            return false;
        ShowDetailBox();
    } else if (action == "Delete All") {
        m_bResetList = false;
        OnBtnDeleteAll();
        if (m_bResetList)
            m_vecWidgets.clear();
    } else {
        return false;
    }
    return true;
}

void CDlgBluetoothDeviceList::ShowDetailBox()
{
    const QString mac = std::exchange(m_strDetailMac, {});
    DeviceInfo device;
    Bluetooth_GetBluetoothInfoByMac(MacText(mac).c_str(), device);
    const POPUPBOX_RESULT result =
        MsgBox_PopupBluetoothBox(POPUPBOX_BLUETOOTH, TranslateText("More"), device.autoConnect, NO_TIMEOUT);
    if (CDlgBluetoothMenu::FindInFront() == m_pBluetoothMenu) // The phone may have gone back to idle meanwhile.
        DealWithDetailOperator(result, mac);
}

void CDlgBluetoothDeviceList::DealWithDetailOperator(int code, const QString& mac)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgBluetoothDeviceList::DealWithDetailOperator : [%d]\n", code);
    m_iAutoConnectAnswer = -1;
    switch (code) {
    case POPUPBOX_BT_DELETE:
        OnBtnDelete(mac);
        break;
    case POPUPBOX_BT_MOVE_UP:
        OnBtnMoveUp(mac);
        break;
    case POPUPBOX_BT_MOVE_DOWN:
        OnBtnMoveDown(mac);
        break;
    case POPUPBOX_BT_AUTO_CONNECT_ON:
    case POPUPBOX_BT_AUTO_CONNECT_OFF: {
        const bool on = code == POPUPBOX_BT_AUTO_CONNECT_ON;
        if (Bluetooth_SetAutoConnect(MacText(mac).c_str(), on))
            m_iAutoConnectAnswer = on ? 1 : 0;
        else
            SaveFailed();
        break;
    }
    default:
        break;
    }
}

void CDlgBluetoothDeviceList::OnBtnMoveUp(const QString& mac)
{
    m_iMoveUp = 1;
    if (!Bluetooth_AdjustDevicePos(MacText(mac).c_str(), true)) {
        m_iMoveUp = -1; // no rebuild follows
        SaveFailed();
    }
    m_bResetList = false;
}

void CDlgBluetoothDeviceList::OnBtnMoveDown(const QString& mac)
{
    m_iMoveUp = 0;
    if (!Bluetooth_AdjustDevicePos(MacText(mac).c_str(), false)) {
        m_iMoveUp = -1; // no rebuild follows
        SaveFailed();
    }
    m_bResetList = false;
}

void CDlgBluetoothDeviceList::OnBtnDelete(const QString& mac)
{
    if (!Confirm("Delete seleted item?"))
        return;
    if (!Bluetooth_DeleteDevice(MacText(mac).c_str()))
        SaveFailed();
    m_bResetList = false;
    UpdateDeviceList(1, 0);
}

void CDlgBluetoothDeviceList::OnBtnDeleteAll()
{
    if (!Confirm("Delete all item?"))
        return;
    // Only a deletion that took place empties the list; after a failed one the devices are listed again as they are.
    const bool deleted = Bluetooth_DeleteDevice(nullptr) != 0;
    if (!deleted)
        SaveFailed();
    m_bResetList = deleted;
    UpdateDeviceList(1, 0);
}

void CDlgBluetoothDeviceList::ShowPasswordMesaageBox(const QString& mac)
{
    ResetAskStatus(); // A device that asks anew replaces one that is still waiting.
    m_bAskingPin = true;
    m_strPinMac = mac;
    BaseUI_CreateSubPage("enter_password", 0);
    auto* page = qobject_cast<CDlgAskPassword*>(UIManager_GetPrivateDlg("CDlgAskPassword"));
    if (!page) {
        ResetAskStatus();
        return;
    }
    disconnect(page, &CDlgAskPassword::SubmitPassword, nullptr, nullptr);
    connect(page, &CDlgAskPassword::SubmitPassword, this, &CDlgBluetoothDeviceList::OnSubmitBTPassword);
    connect(page, &CDlgAskPassword::CancelInputPassword, this, &CDlgBluetoothDeviceList::OnCancelBTPassword,
            Qt::UniqueConnection);
}

void CDlgBluetoothDeviceList::OnSubmitBTPassword(const std::string& pin)
{
    if (std::exchange(m_bAskingPin, false))
        Bluetooth_AnswerPin(MacText(m_strPinMac).c_str(), pin.c_str());
}

void CDlgBluetoothDeviceList::OnCancelBTPassword()
{
    if (std::exchange(m_bAskingPin, false))
        Bluetooth_AnswerPin(MacText(m_strPinMac).c_str(), "");
}

void CDlgBluetoothDeviceList::ResetAskStatus()
{
    OnCancelBTPassword();
}

void CDlgBluetoothDeviceList::AcceptMessageBox()
{
    if (std::exchange(m_bWaitBox, false))
        m_waitBox.Close(POPUPBOX_OK);
}

int CDlgBluetoothDeviceList::OnBluetoothUIMessage(ETL_MsgQueueHelper::msgObject& message)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnBluetoothUIMessage message[%d]!!\n", message.message);
    CDlgBluetoothMenu* menu = CDlgBluetoothMenu::FindInFront();
    CDlgBluetoothDeviceList* page = menu ? menu->GetDeviceList() : nullptr;
    if (!page)
        return 1;
    page->AcceptMessageBox();
    if (message.message == BLUETOOTH_MSG_REQ_PIN) {
        // The page would open under a box that is still open, and the box's answer would then find the menu covered.
        MsgBox_RemoveAllPopupBox(POPUPBOX_NONE);
        const QString mac = MacOf(message);
        page->ShowPasswordMesaageBox(mac.isEmpty() ? page->GetBluetoothMac() : mac);
    } else if (message.message == BLUETOOTH_MSG_STATE_CHANGE) {
        page->UpdateDeviceList(static_cast<int>(message.wParam), message.lParam, MacOf(message));
    }
    return 1;
}

void CDlgBluetoothDeviceList::OnEnterAction(const QString& /*action*/)
{
    const QString mac = GetBluetoothMac();
    if (mac.isEmpty())
        return;
    DeviceInfo device;
    Bluetooth_GetBluetoothInfoByMac(MacText(mac).c_str(), device);
    OnAction(device.state == BT_DEVICE_CONNECTED ? "Disconnect" : "Connect");
}

bool CDlgBluetoothDeviceList::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F13)
        return true;
    if (event->type() == QEvent::Show) {
        app_log(LOG_SETTINGS, LEVEL_DETAIL, "CDlgBluetoothDeviceList QEvent::Show\n");
        if (m_eListType != LIST_TYPE_NONE) {
            m_bWaitBox = false;
            m_bResetList = false;
            UpdateDeviceList(-1, -1);
        }
    }
    return m_pFrameList->eventFilter(target, event) || CDlgBaseSubPage::eventFilter(target, event);
}
