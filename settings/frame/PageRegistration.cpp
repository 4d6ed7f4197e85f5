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
void Register()
{
    static_assert(QtPrivate::HasQ_OBJECT_Macro<Page>::Value, "A page is known by its meta object's class name");
    CDialogFactory::RegisterDialog(Page::staticMetaObject.className(), &CreateInstance<Page>);
}

} // namespace

void SettingUI_RegisterDlgClass()
{
    Register<CDlgUnlockPIN>();
    Register<CDlgAlwaysForward>();
    Register<CDlgLanguage>();
    Register<CDlgDisplayWallpaper>();
    Register<CDlgDNDCustom>();
    Register<CDlgDoNotDisturb>();
    Register<CDlgAccount>();
    Register<CDlgBusyForward>();
    Register<CDlgNoAnswerForward>();
    Register<CDlgCustomForward>();
    Register<CDlgCustomForwardOption>();
    Register<CDlgAnonymousCall>();
    Register<CDlgDateTimeGeneral>();
    Register<CDlgAutoAnswer>();
    Register<CDlgIntercom>();
    Register<CDlgCallWaiting>();
    Register<CDlgHotline>();
    Register<CDlgAutoRedial>();
    Register<CDlgDefaultAccount>();
    Register<CDlgGeneral>();
    Register<CDlgCallCompletion>();
    Register<CDlgDisplayGeneral>();
    Register<CDlgSoundGeneral>();
    Register<CDlgRingtone>();
    Register<CDlgDHCPTime>();
    Register<CDlgDateTimeFormat>();
    Register<CDlgRemoteOfficeNew>();
    Register<CDlgCallControl>();
    Register<CDlgMyStatus>();
    Register<CDlgStatusGeneral>();
    Register<CDlgIPModeStatus>();
    Register<CDlgStatusPhone>();
    Register<CDlgStatusAccounts>();
    Register<CDlgStatusNetwork>();
    Register<CDlgAWLineSelect>();
    Register<CDlgHNLineSelect>();
    Register<CDlgARLineSelect>();
    Register<CDlgROLineSelect>();
    Register<CDlgSRPLineSelect>();
    Register<CDlgMobility>();
    Register<CDlgMobilityLineSelect>();
    Register<CDlgGroupNightFWD>();
    Register<CDlgGroupNightFWDLineSelect>();
    Register<CDlgAnyWhereLocationList>();
    Register<CDlgAnyWhereLocationNew>();
    Register<CDlgAnyWhereLocationEdit>();
    Register<CDlgBluetoothMenu>();
    Register<CDlgBluetoothDetail>();
    Register<CDlgBluetoothDeviceList>();
    Register<CDlgSimultaneousRingNumbers>();
    Register<CDlgSimultaneousRingNew>();
    Register<CDlgACDInitialState>();
    Register<CDlgACDStatusSelect>();
    Register<CDlgACDUnavailableReason>();
    Register<CDlgACDEscalateTo>();
    Register<CDlgACDDispositionCode>();
    Register<CDlgHotelingLogin>();
    Register<CDlgContrast>();
    Register<CDlgKeyGuardLock>();
    Register<CDlgWanPortOption>();
    Register<CDlgNetworkWANPort>();
    Register<CDlgNetwork_VPN>();
    Register<CDlgNetworkX_Mode>();
    Register<CDlgNetworkWebServer>();
    Register<CDlgNetwork_VLAN>();
    Register<CDlgNetworkRouter>();
    Register<CDlgNetworkDHCPServer>();
    Register<CDlgSetPassword>();
    Register<CDlgSetAESKey>();
    Register<CDlgAutoProvision>();
    Register<CDlgFWDInternational>();
    Register<CDlgResetToFactory>();
    Register<CDlgRebootPage>();
    Register<CDlgAskPassword>();
    Register<CDlgViewVoiceMail>();
    Register<CDlgSetVoiceMail>();
    Register<CDlgDsskeyFrame>();
    Register<CDlgDssKey>();
    Register<CDlgHotDeskBase>();
    Register<CDlgAuthority>();
    Register<CDlgAutoPCodeAuthorized>();
}
