// The functions through which the shell, its idle screen and the pages reach the settings screens directly.
#pragma once

#include "platform/IdleScreen.h"

// Called once at start-up, before the shell asks for any window.
void SettingUI_RegisterDlgClass();
void Idle_RegisterDlgClass();

int SettingUI_OpenStatus();
int SettingUI_ExitStatus();
void SettingUI_OpenSetVoiceMailPage(int account);
void SettingUI_OpenViewVoiceMailPage(int account);
// Calls the account's voice mail, or opens the page for its number when it has none.
int SettingUI_VoiceMailCallOut(int account);
bool SettingUI_OpenDsskeyConfigPage(int keyIndex);
// The "opCode" property of the Bluetooth detail page while that is the top window, else 0.
int SettingUI_GetBluetoothOpCode();
void SettingUI_ConfirmToReboot();
// Says that the account's XSI password is wrong and asks for it. The slot, a signature as the SLOT macro makes it,
// gets the typed password. Returns how the box ended.
int SettingUI_PopPasswordDlg(QObject* receiver, const char* slot, int account);

void IdleScreenUI_UpdateXMLBrowser(VkList<CustomNotify>& notes);
void IdleScreenUI_PopupNetWorkMessage();
void IdleScreenUI_PopupMissCall();
void IdleScreenUI_PopupVoiceMailMessageBox();
void IdleScreenUI_PopupNewMessage();
void IdleScreenUI_PopupCallForward();
void IdleScreenUI_PopupRemoteFailedMissionMessage();
void IdleScreenUI_PopupRemoteControlMessage();
void IdleScreenUI_PopupHoteDeskBaseMessage();
void IdleScreenUI_PopupAdapterAdd();
void IdleScreenUI_PopupAdapterRemove();
void IdleScreenUI_PopupAutoPCodeAuthorizedMessage();
