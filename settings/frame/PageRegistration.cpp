#include "settings/frame/DialogFactory.h"
#include "settings/frame/EntryPoints.h"

#include "settings/pages/account/CDlgKeyGaurdLock.h"
#include "settings/pages/account/DlgAccount.h"
#include "settings/pages/account/DlgAutoAnswer.h"
#include "settings/pages/account/DlgAutoRedial.h"
#include "settings/pages/account/DlgCallCompletion.h"
#include "settings/pages/account/DlgCallWaiting.h"
#include "settings/pages/account/DlgCustomForward.h"
#include "settings/pages/account/DlgCustomForwardOption.h"
#include "settings/pages/account/DlgDNDCustom.h"
#include "settings/pages/account/DlgDefaultAccount.h"
#include "settings/pages/account/DlgDoNotDisturb.h"
#include "settings/pages/account/DlgFWDInternational.h"
#include "settings/pages/account/DlgGeneral.h"
#include "settings/pages/account/DlgHotline.h"
#include "settings/pages/account/DlgIntercom.h"
#include "settings/pages/account/DlgSetVoiceMail.h"
#include "settings/pages/account/DlgViewVoiceMail.h"
#include "settings/pages/account/ForwardRulePages.h"
#include "settings/pages/device/DlgAskPassword.h"
#include "settings/pages/device/DlgAuthority.h"
#include "settings/pages/device/DlgAutoPCodeAuthorized.h"
#include "settings/pages/device/DlgAutoProvision.h"
#include "settings/pages/device/DlgBluetoothDetail.h"
#include "settings/pages/device/DlgBluetoothDeviceList.h"
#include "settings/pages/device/DlgBluetoothMenu.h"
#include "settings/pages/device/DlgContrast.h"
#include "settings/pages/device/DlgDHCPTime.h"
#include "settings/pages/device/DlgDateTimeFormat.h"
#include "settings/pages/device/DlgDateTimeGeneral.h"
#include "settings/pages/device/DlgDisplayGeneral.h"
#include "settings/pages/device/DlgDisplayWallpaper.h"
#include "settings/pages/device/DlgLanguage.h"
#include "settings/pages/device/DlgRebootPage.h"
#include "settings/pages/device/DlgResetToFactory.h"
#include "settings/pages/device/DlgRingtone.h"
#include "settings/pages/device/DlgSetAESKey.h"
#include "settings/pages/device/DlgSetPassword.h"
#include "settings/pages/device/DlgSoundGeneral.h"
#include "settings/pages/device/DlgUnlockPIN.h"
#include "settings/pages/dsskey/CDlgDssKey.h"
#include "settings/pages/dsskey/CDlgDsskeyFrame.h"
#include "settings/pages/hostedpbx/ACDCodeListPages.h"
#include "settings/pages/hostedpbx/AccountChoosers.h"
#include "settings/pages/hostedpbx/CallerIdPrivacyPages.h"
#include "settings/pages/hostedpbx/DlgACDInitialState.h"
#include "settings/pages/hostedpbx/DlgACDStatusSelect.h"
#include "settings/pages/hostedpbx/DlgAnonymousCall.h"
#include "settings/pages/hostedpbx/DlgAnyWhereLocationEdit.h"
#include "settings/pages/hostedpbx/DlgAnyWhereLocationList.h"
#include "settings/pages/hostedpbx/DlgAnyWhereLocationNew.h"
#include "settings/pages/hostedpbx/DlgCallControl.h"
#include "settings/pages/hostedpbx/DlgGroupNightFWD.h"
#include "settings/pages/hostedpbx/DlgHotDeskBase.h"
#include "settings/pages/hostedpbx/DlgHotelingLogin.h"
#include "settings/pages/hostedpbx/DlgMobility.h"
#include "settings/pages/hostedpbx/DlgMyStatus.h"
#include "settings/pages/hostedpbx/DlgRemoteOfficeNew.h"
#include "settings/pages/hostedpbx/DlgSimultaneousRingNew.h"
#include "settings/pages/hostedpbx/DlgSimultaneousRingNumbers.h"
#include "settings/pages/network/DlgIPModeStatus.h"
#include "settings/pages/network/DlgNetworkDHCPServer.h"
#include "settings/pages/network/DlgNetworkRouter.h"
#include "settings/pages/network/DlgNetworkWANPort.h"
#include "settings/pages/network/DlgNetworkWebServer.h"
#include "settings/pages/network/DlgNetworkX_Mode.h"
#include "settings/pages/network/DlgNetwork_VLAN.h"
#include "settings/pages/network/DlgNetwork_VPN.h"
#include "settings/pages/network/DlgStatusAccounts.h"
#include "settings/pages/network/DlgStatusGeneral.h"
#include "settings/pages/network/DlgStatusNetwork.h"
#include "settings/pages/network/DlgStatusPhone.h"
#include "settings/pages/network/DlgWanPortOption.h"

namespace {

template <typename Page>
void RegisterPage()
{
    static_assert(QtPrivate::HasQ_OBJECT_Macro<Page>::Value, "A page is known by its meta object's class name");
    CDialogFactory::RegisterDialog(Page::staticMetaObject.className(), &CreateInstance<Page>);
}

// Registers the pages in the order given.
template <typename... Pages>
void Register()
{
    (RegisterPage<Pages>(), ...);
}

} // namespace

void SettingUI_RegisterDlgClass()
{
    Register<CDlgUnlockPIN, CDlgAlwaysForward, CDlgLanguage, CDlgDisplayWallpaper, CDlgDNDCustom, CDlgDoNotDisturb,
             CDlgAccount, CDlgBusyForward, CDlgNoAnswerForward, CDlgCustomForward, CDlgCustomForwardOption,
             CDlgAnonymousCall, CDlgDateTimeGeneral, CDlgAutoAnswer, CDlgIntercom, CDlgCallWaiting, CDlgHotline,
             CDlgAutoRedial, CDlgDefaultAccount, CDlgGeneral, CDlgCallCompletion, CDlgDisplayGeneral, CDlgSoundGeneral,
             CDlgRingtone, CDlgDHCPTime, CDlgDateTimeFormat, CDlgRemoteOfficeNew, CDlgCallControl, CDlgMyStatus,
             CDlgStatusGeneral, CDlgIPModeStatus, CDlgStatusPhone, CDlgStatusAccounts, CDlgStatusNetwork,
             CDlgAWLineSelect, CDlgHNLineSelect, CDlgARLineSelect, CDlgROLineSelect, CDlgSRPLineSelect, CDlgMobility,
             CDlgMobilityLineSelect, CDlgGroupNightFWD, CDlgGroupNightFWDLineSelect, CDlgAnyWhereLocationList,
             CDlgAnyWhereLocationNew, CDlgAnyWhereLocationEdit, CDlgBluetoothMenu, CDlgBluetoothDetail,
             CDlgBluetoothDeviceList, CDlgSimultaneousRingNumbers, CDlgSimultaneousRingNew, CDlgACDInitialState,
             CDlgACDStatusSelect, CDlgACDUnavailableReason, CDlgACDEscalateTo, CDlgACDDispositionCode,
             CDlgHotelingLogin, CDlgContrast, CDlgKeyGuardLock, CDlgWanPortOption, CDlgNetworkWANPort, CDlgNetwork_VPN,
             CDlgNetworkX_Mode, CDlgNetworkWebServer, CDlgNetwork_VLAN, CDlgNetworkRouter, CDlgNetworkDHCPServer,
             CDlgSetPassword, CDlgSetAESKey, CDlgAutoProvision, CDlgFWDInternational, CDlgResetToFactory,
             CDlgRebootPage, CDlgAskPassword, CDlgViewVoiceMail, CDlgSetVoiceMail, CDlgDsskeyFrame, CDlgDssKey,
             CDlgHotDeskBase, CDlgAuthority, CDlgAutoPCodeAuthorized>();
}
