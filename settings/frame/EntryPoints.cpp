/*
 * Opens settings screens, asks for a confirmation or a password, and raises the notes of the idle
 * screen. Screens are reached through action strings such as "OpenMenu(status_list.xml)", while
 * boxes and notes go through their managers. The code keeps no state of its own: where a step
 * depends on the window in front, it asks the window stack again, because opening a menu or
 * showing a note can change the answer.
 */
#include "settings/frame/EntryPoints.h"

#include "platform/Log.h"
#include "platform/Menu.h"
#include "platform/ResetAndReboot.h"
#include "platform/SubPage.h"
#include "platform/VoiceMail.h"
#include "platform/WindowStack.h"
#include "settings/frame/DialogFactory.h"
#include "settings/frame/PopupBoxManager.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/VoiceMailNumber.h"
#include "settings/pages/common/WhenHidden.h"

#include <QPointer>
#include <QVariant>

namespace {

// Opens the message list together with one of its pages. The account travels as the page's index,
// and -1 stands for no particular account.
void OpenMessagePage(const char* action, int account)
{
    SubMenuData page(action);
    page.index = account;
    BaseUI_CreateSubMenuWithSubPage(SubMenuData("OpenMenu(message_list.xml)"), page, false, {});
}

} // namespace

void Idle_RegisterDlgClass()
{
    CDialogFactory::RegisterDialog("CDlgIdleScreen", &CDlgIdleScreen::CreateInstance);
}

int SettingUI_OpenStatus()
{
    NS_MENU::CMenuController::GetInstance()->DoAction("OpenMenu(status_list.xml)");
    return 1;
}

int SettingUI_ExitStatus()
{
    return 0;
}

void SettingUI_OpenSetVoiceMailPage(int account)
{
    OpenMessagePage("OpenSubPage(set_voice_mail)", account);
}

void SettingUI_OpenViewVoiceMailPage(int /*account*/)
{
    // The account is ignored, so the page opens the same way for every caller.
    OpenMessagePage("OpenSubPage(view_voice_mail)", -1);
}

int SettingUI_VoiceMailCallOut(int account)
{
    // Without a number there is nothing to call, so the user is taken to the page where it is
    // entered.
    if (HasVoiceMailNumber(account))
        NS_SETTING::CVoiceMailController::GetInstance()->ClickInfoByIndex(account);
    else
        SettingUI_OpenSetVoiceMailPage(account);
    return 1;
}

bool SettingUI_OpenDsskeyConfigPage(int keyIndex)
{
    SubMenuData features("OpenMenu(call_feature_list.xml)");
    features.index = -1;
    if (!BaseUI_CreateSubMenu(features, -1))
        return false;
    // The new menu is found again as the top window. If something else is in front, the cast gives
    // null and the key's page is not opened.
    auto* menu = qobject_cast<CDlgSubMenu*>(UIManager_GetTopWindow());
    if (!menu)
        return false;

    // The menu's current item is set first, while the menu is still the top window; then the key's
    // own page opens. Key 3 leads to "OpenSubPage(line_key_item_3)".
    menu->SetCurrentItem("OpenSubPage(dsskey_frame)");
    app_log(LOG_LINE_KEY, LEVEL_TRACE, "SettingUI_OpenDsskeyConfigPage  iDsskeyIndex is %d.\n\n", keyIndex);
    BaseUI_CreateSubPage("OpenSubPage(line_key_item_" + std::to_string(keyIndex) + ")", 0);
    return true;
}

int SettingUI_GetBluetoothOpCode()
{
    const CBaseDialog* top = UIManager_GetTopWindow();
    // The page is recognised by its class name, so its header is not needed here. A property that
    // is not set reads as 0.
    return top && top->inherits("CDlgBluetoothDetail") ? top->property("opCode").toInt() : 0;
}

void SettingUI_ConfirmToReboot()
{
    if (Confirm("Reboot the phone?"))
        NS_SETTING::CResetAndRebootController::GetInstance()->RebootNow(REBOOT_BY_USER);
}

int SettingUI_PopPasswordDlg(QObject* receiver, const char* slot, int account)
{
    app_log(LOG_SETTINGS, LEVEL_DETAIL, "OpeartorShowDlgXSIPassword\n");
    // The phone may leave the page that asks while the note shows, or while the box is up, for idle, a call or
    // another page: then nobody is left to answer the box, and a password typed into it would restart a request for
    // a page that is not in front. The box goes with its page.
    const QPointer<CBaseDialog> asking = UIManager_GetTopWindow();
    const auto* menu = qobject_cast<CDlgSubMenu*>(asking.data());
    // In a menu the asking page is the current subpage, which can change while the menu stays on
    // top. Both are therefore remembered, in pointers that turn null if the object is deleted.
    const QPointer<QWidget> page =
        menu && menu->GetCurrentSubPage() ? static_cast<QWidget*>(menu->GetCurrentSubPage()) : asking.data();
    ShowWrongXSIPasswordNote(NOTE_MS);
    // This is also the result when the page has gone during the note and no box is opened.
    int result = POPUPBOX_NONE;
    // The same window on top is not enough: its subpage must still exist and be visible.
    if (UIManager_GetTopWindow() == asking && page && page->isVisible()) {
        QPointer<CDlgBasePopupBox> box;
        // The watch has to exist before the box opens. It captures the pointer by reference, so it
        // sees the box that the next call stores there, and being declared after the pointer it is
        // destroyed first.
        const WhenHidden watch(page, [&box] { GetPopupBoxManagerInstance()->RemovePopupBox(POPUPBOX_NONE, box); });
        result = GetPopupBoxManagerInstance()->GetUserPasswordBox({}, receiver, slot, account, &box);
    }
    app_log(LOG_SETTINGS, LEVEL_DETAIL, "ret is %d\n", result);
    return result;
}

void IdleScreenUI_UpdateXMLBrowser(VkList<CustomNotify>& notes)
{
    if (auto* idle = qobject_cast<CDlgIdleScreen*>(CDlgIdleScreen::CreateInstance()))
        idle->SetCustomData(notes);
}

// This function and the ones after it differ only in the note they name. What a note says and
// whether it appears is left to the manager, so a new note needs its identifier there and a
// function here.
void IdleScreenUI_PopupNetWorkMessage()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_NETWORK);
}

void IdleScreenUI_PopupMissCall()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_MISSED_CALL);
}

void IdleScreenUI_PopupVoiceMailMessageBox()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_VOICE_MAIL);
}

void IdleScreenUI_PopupNewMessage()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_NEW_MESSAGE);
}

void IdleScreenUI_PopupCallForward()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_CALL_FORWARD);
}

void IdleScreenUI_PopupRemoteFailedMissionMessage()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_REMOTE_FAILED);
}

void IdleScreenUI_PopupRemoteControlMessage()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_REMOTE_CONTROL);
}

void IdleScreenUI_PopupHoteDeskBaseMessage()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_HOT_DESKING);
}

void IdleScreenUI_PopupAdapterAdd()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_ADAPTER_ADDED);
}

void IdleScreenUI_PopupAdapterRemove()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_ADAPTER_REMOVED);
}

void IdleScreenUI_PopupAutoPCodeAuthorizedMessage()
{
    GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_PROVISIONING_LOGIN);
}
