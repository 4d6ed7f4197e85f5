// The detail page of a paired device is the shell's to open: it hands the page the device, tells it when the selected
// row changes, and passes it the results of the service while it is in front. When the page goes, the Bluetooth menu
// is asked to show the devices anew.
#include "simulator/shell/BluetoothPages.h"

#include "platform/Bluetooth.h"
#include "platform/Menu.h"
#include "platform/MessageQueue.h"
#include "settings/frame/SettingBluetoothItem.h"
#include "settings/pages/device/DlgBluetoothDetail.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/shell/PageHooks.h"

namespace {

constexpr char DEVICE_DETAIL[] = "OpenSubPage(bluetooth_device_detail)";

int PassResultToDetail(ETL_MsgQueueHelper::msgObject& message)
{
    auto* page = qobject_cast<CDlgBluetoothDetail*>(UIManager_GetTopWindow());
    if (!page || message.message != BLUETOOTH_MSG_STATE_CHANGE)
        return 0;
    page->ConnectStatusChanged();
    page->OnETLMsg(static_cast<int>(message.wParam), message.lParam);
    return 1;
}

void Attend(CBaseDialog* window, const SubMenuData& request)
{
    auto* page = qobject_cast<CDlgBluetoothDetail*>(window);
    if (!page)
        return;
    if (request.beforeData)
        page->SetPageData(static_cast<QString*>(request.beforeData));
    QObject::connect(page->GetFrameList(), SIGNAL(CurrentIndexChanged(int)), page, SLOT(OnCurrentIndexChange(int)));

    EtlMsgHandler_RegisterMsgHandle(BLUETOOTH_MSG_STATE_CHANGE, BLUETOOTH_MSG_STATE_CHANGE, PassResultToDetail);
    QObject::connect(page, &QObject::destroyed, [] {
        EtlMsgHandler_UnregisterMsgHandle(BLUETOOTH_MSG_STATE_CHANGE, BLUETOOTH_MSG_STATE_CHANGE, PassResultToDetail);
        sim::PostMessage(BLUETOOTH_MSG_STATE_CHANGE, BT_RESULT_LIST_CHANGED);
    });
}

const sim::AfterOpening g_detail("CDlgBluetoothDetail", Attend);

} // namespace

void sim::OpenSelectedBluetoothDevice()
{
    auto* menu = qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
    CDlgBaseSubPage* page = menu ? menu->GetCurrentSubPage() : nullptr;
    auto* row = page ? qobject_cast<CSettingBluetoothItem*>(page->GetFrameList()->GetSelectItem()) : nullptr;
    if (!row)
        return;
    QString mac = QString::fromStdString(row->GetDevice().address);
    BaseUI_OpenSubPage(DEVICE_DETAIL, &mac, nullptr);
}
