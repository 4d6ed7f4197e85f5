#include "settings/pages/device/DlgBluetoothDetail.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "platform/WindowStack.h"
#include "settings/frame/MainWnd.h"
#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/device/BluetoothNotes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTextEdit>

namespace {

constexpr int AUTO_CONNECT_ROW = 2;
constexpr int NAME_LENGTH = 32;
// The selected row, as the frame list reports it.
constexpr int SELECTED_ROW = -1;
constexpr int SELECTED_ROW_TOO = -2;

} // namespace

CDlgBluetoothDetail::CDlgBluetoothDetail(QWidget* parent) : CDlgBaseSubPage(parent)
{
    m_eWindowType = WT_SUB_PAGE;
    InitData();
}

void CDlgBluetoothDetail::InitData()
{
    PageRows rows(this);
    m_pAutoConnectCombo = rows.CreateChoice({});
    m_pAutoConnectCombo->addItem(TranslateText("Off"), false);
    m_pAutoConnectCombo->addItem(TranslateText("On"), true);
    m_pNameEdit = rows.CreateEdit(EDIT_NAME, LOWER_CASE_INPUT_METHODS);
    m_pNameEdit->setMaxLength(NAME_LENGTH);
    m_pMacEdit = rows.CreateEdit(EDIT_NAME, "abc");
    qUninstallIME(m_pMacEdit);
    m_pMacEdit->setMaxLength(NAME_LENGTH);
    m_pMacEdit->setEnabled(false);
}

void CDlgBluetoothDetail::Init()
{
    m_iOpCode = 0;
    m_iDetailType = BDT_LocalDevice;
}

void CDlgBluetoothDetail::Uninit()
{
    m_pMacEdit->setEnabled(false);
    m_pNameEdit->setEnabled(true);
}

void CDlgBluetoothDetail::SetData(void* /*data*/)
{
    LoadPageData();
    UpdateSoftkeyFN4(SELECTED_ROW);
}

void CDlgBluetoothDetail::ShowDevice(const DeviceInfo& device)
{
    LoadFieldText(m_pNameEdit, device.name);
    m_pMacEdit->setText(QString::fromUtf8(device.mac));
}

bool CDlgBluetoothDetail::LoadPageData()
{
    if (m_iDetailType == BDT_PairedDevice)
        return true;
    m_strMac.clear();
    m_iDetailType = BDT_LocalDevice;
    auto adapter = std::make_unique<DeviceInfo>();
    const bool read = Bluetooth_GetDeviceInfo(*adapter);
    m_pDeviceInfo = read ? std::move(adapter) : nullptr;

    m_pNameEdit->setEnabled(Bluetooth_IsEnable());
    ShowDevice(m_pDeviceInfo ? *m_pDeviceInfo : DeviceInfo());

    PageRows rows(this);
    rows.Add("Device Name", m_pNameEdit);
    rows.Add("", m_pMacEdit).label = TranslateText("MAC Address") + ":";
    rows.Show();
    UpdateWnd();
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgBluetoothDetail::LoadPageData\n");
    return read;
}

bool CDlgBluetoothDetail::SetPageData(QString* mac)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgBluetoothDetail::SetPageData\n");
    if (!mac) {
        m_strMac.clear();
        return false;
    }
    m_strMac = *mac;
    auto device = std::make_unique<DeviceInfo>();
    const bool read = Bluetooth_GetBluetoothInfoByMac(MacText(m_strMac).c_str(), *device);
    m_pDeviceInfo = read ? std::move(device) : nullptr;
    m_iDetailType = BDT_PairedDevice;

    const DeviceInfo shown = m_pDeviceInfo ? *m_pDeviceInfo : DeviceInfo();
    ShowDevice(shown);
    m_pNameEdit->setEnabled(false);
    m_pAutoConnectCombo->setCurrentIndex(m_pAutoConnectCombo->findData(shown.autoConnect));

    PageRows rows(this);
    rows.Add("Device Name", m_pNameEdit);
    rows.Add("MAC Address", m_pMacEdit);
    rows.Add("AutoConnect", m_pAutoConnectCombo);
    rows.Show();
    UpdateSoftkeyFN4(SELECTED_ROW);
    UpdateWnd();
    return read;
}

bool CDlgBluetoothDetail::GetCurrentPageData(DeviceInfo& info)
{
    if (!m_pDeviceInfo)
        return false;
    ReturnAllEdit();
    info = *m_pDeviceInfo;
    info.name = FieldText(m_pNameEdit);
    info.autoConnect = m_pAutoConnectCombo->currentData().toBool();
    return true;
}

bool CDlgBluetoothDetail::IsInputDataValid(InputDataErrorInfo& info)
{
    DeviceInfo shown;
    if (m_iDetailType == BDT_LocalDevice && GetCurrentPageData(shown) && shown.name.empty())
        return Refuse(info, "Please input a nonempty name", m_pNameEdit);
    return true;
}

bool CDlgBluetoothDetail::IsStatusChanged()
{
    DeviceInfo shown;
    if (!GetCurrentPageData(shown))
        return false;
    return shown.name != m_pDeviceInfo->name ||
           (m_iDetailType == BDT_PairedDevice && shown.autoConnect != m_pDeviceInfo->autoConnect);
}

// The page's copy of the record changes only with the stored one, so that a retry after a failure finds the change.
bool CDlgBluetoothDetail::SavePageData()
{
    DeviceInfo shown;
    if (!GetCurrentPageData(shown))
        return false;
    if (!IsStatusChanged())
        return true;
    if (m_iDetailType == BDT_LocalDevice) {
        if (!Bluetooth_SetDeviceName(shown.name.c_str()))
            return false;
        m_pDeviceInfo->name = shown.name;
        return true;
    }
    if (!Bluetooth_SetAutoConnect(MacText(m_strMac).c_str(), shown.autoConnect))
        return false;
    m_pDeviceInfo->autoConnect = shown.autoConnect;
    return true;
}

bool CDlgBluetoothDetail::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgBluetoothDetail::GetSoftkeyData\n");
    SetSoftkey(keys[SOFTKEY_BACK], "Back", "Back", "softkey_back.png");
    if (m_iDetailType == BDT_PairedDevice)
        app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgBluetoothDetail::GetSoftkeyData : BDT_PairedDevice\n");
    FillSoftkeyFN4(keys[SOFTKEY_SAVE], SELECTED_ROW);
    return true;
}

void CDlgBluetoothDetail::UpdateSoftkeyFN4(int row)
{
    if (m_vecSoftKey.size() <= SOFTKEY_SAVE)
        InitSoftKeyData();
    FillSoftkeyFN4(m_vecSoftKey[SOFTKEY_SAVE], row);
}

void CDlgBluetoothDetail::FillSoftkeyFN4(CSoftKeyBarData& key, int row)
{
    if (row == SELECTED_ROW || row == SELECTED_ROW_TOO)
        row = m_pFrameList->GetSelectDataIndex();
    if (m_iDetailType == BDT_LocalDevice || row == AUTO_CONNECT_ROW) {
        SetSoftkey(key, "Save", "Save", "save.png");
        return;
    }
    DeviceInfo device;
    Bluetooth_GetBluetoothInfoByMac(MacText(m_strMac).c_str(), device);
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnSelectedItemChancged dev_state(%d)\n", device.state);
    if (device.state == BT_DEVICE_CONNECTED)
        SetSoftkey(key, "Disconnect", "Disconnect", "softkey_disconnect.png");
    else
        SetSoftkey(key, "Connect", "Connect", "softkey_connect.png");
}

void CDlgBluetoothDetail::OnCurrentIndexChange(int row)
{
    if (m_iDetailType == BDT_LocalDevice)
        return;
    UpdateSoftkeyFN4(row);
    GetMainWndInstance()->DrawSoftkey(this);
    GetMainWndInstance()->DisplayIMESoftkey(QApplication::focusWidget());
}

bool CDlgBluetoothDetail::OnAction(const QString& action)
{
    if (action == "Connect") {
        OnConnect();
    } else if (action == "Disconnect") {
        OnDisconnect();
    } else if (action == "Back") {
        // A changed flag is kept on the way out; when it cannot be, the page stays.
        if (m_iDetailType == BDT_PairedDevice && IsStatusChanged() && !SavePageData())
            return !SaveFailed();
        return false;
    } else if (action == "IME") {
        OnBtnIMEClick();
    } else if (action == "IMEDELETE") {
        OnBtnDeleteClick();
    } else if (action == "Save") {
        OnBtnSaveClick();
    } else {
        return false;
    }
    return true;
}

void CDlgBluetoothDetail::OnBtnSaveClick()
{
    ReturnAllEdit();
    InputDataErrorInfo error;
    if (!IsInputDataValid(error)) {
        SetErrorFocus(error.widget);
        ShowFailure(error.message);
        return;
    }
    if (!SavePageData()) {
        SaveFailed();
        return;
    }
    ShowNote("Saved!");
    UIManager_PutPrivateDlg(this);
}

void CDlgBluetoothDetail::OnBtnIMEClick()
{
    GetMainWndInstance()->SwitchNextIMEName(focusWidget());
}

void CDlgBluetoothDetail::OnBtnDeleteClick()
{
    QWidget* focus = focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus)) {
        qOnBackspaceClicked(this);
    } else if (qobject_cast<QComboBox*>(focus)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
    }
}

void CDlgBluetoothDetail::OnConnect()
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgBluetoothDetail::OnConnect\n");
    if (Bluetooth_GetDeviceState() == 0) {
        ShowBluetoothMessage("No Bluetooth Adapter Found.");
        return;
    }
    if (m_strMac.isEmpty())
        return;
    if (!Bluetooth_ConnectDevice(MacText(m_strMac).c_str())) {
        ShowBluetoothMessage("Connect failed.");
        return;
    }
    m_iOpCode = OPCODE_CONNECTING;
    m_bWaitBox = true;
    m_waitBox.Show(TranslateText("Connecting.."), POPUPBOX_WAIT, NO_TIMEOUT);
    m_bWaitBox = false;
    m_iOpCode = 0;
}

void CDlgBluetoothDetail::OnDisconnect()
{
    if (Bluetooth_GetDeviceState() == 0) {
        ShowBluetoothMessage("No Bluetooth Adapter Found.");
        return;
    }
    if (!Bluetooth_DisconnectDevice(MacText(m_strMac).c_str())) {
        ShowBluetoothMessage("Disconnect Failed.");
        return;
    }
    m_bWaitBox = true;
    m_waitBox.Show(TranslateText("Disconnecting.."), POPUPBOX_WAIT, NO_TIMEOUT);
    m_bWaitBox = false;
}

void CDlgBluetoothDetail::OnETLMsg(int kind, int ok)
{
    if (kind == BT_RESULT_CONNECT || kind == BT_RESULT_DISCONNECT) {
        m_iOpCode = 0;
        if (ok == 0)
            ShowBluetoothMessage(kind == BT_RESULT_CONNECT ? "Connect failed." : "Disconnect Failed.",
                                 BLUETOOTH_RESULT_MS);
    }
    OnCurrentIndexChange(m_pFrameList->GetSelectDataIndex());
}

void CDlgBluetoothDetail::ConnectStatusChanged()
{
    if (!std::exchange(m_bWaitBox, false))
        return;
    m_waitBox.Close(POPUPBOX_OK);
    OnCurrentIndexChange(m_pFrameList->GetSelectDataIndex());
}

void CDlgBluetoothDetail::AcceptMessageBox()
{
    if (std::exchange(m_bWaitBox, false))
        m_waitBox.Close(POPUPBOX_OK);
}
