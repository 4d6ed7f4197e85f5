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
#include "settings/pages/device/DlgDHCPTime.h"
#include "settings/pages/device/DlgDateTimeFormat.h"
#include "settings/pages/device/DlgDateTimeGeneral.h"
#include "settings/pages/device/DlgLanguage.h"
#include "settings/pages/device/DlgRebootPage.h"
#include "settings/pages/device/DlgResetToFactory.h"
#include "settings/pages/device/DlgSetPassword.h"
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
    Register<CDlgCallWaiting>();
    Register<CDlgAccount>();
    Register<CDlgDefaultAccount>();
    Register<CDlgSetVoiceMail>();
    Register<CDlgViewVoiceMail>();
    Register<CDlgWanPortOption>();
    Register<CDlgNetworkWANPort>();
    Register<CDlgNetwork_VPN>();
    Register<CDlgNetworkX_Mode>();
    Register<CDlgNetworkWebServer>();
    Register<CDlgNetwork_VLAN>();
    Register<CDlgNetworkRouter>();
    Register<CDlgNetworkDHCPServer>();
    Register<CDlgDsskeyFrame>();
    Register<CDlgDssKey>();
    Register<CDlgAlwaysForward>();
    Register<CDlgBusyForward>();
    Register<CDlgNoAnswerForward>();
    Register<CDlgCustomForward>();
    Register<CDlgCustomForwardOption>();
    Register<CDlgFWDInternational>();
    Register<CDlgDoNotDisturb>();
    Register<CDlgDNDCustom>();
    Register<CDlgAutoAnswer>();
    Register<CDlgAutoRedial>();
    Register<CDlgKeyGuardLock>();
    Register<CDlgHotline>();
    Register<CDlgIntercom>();
    Register<CDlgCallCompletion>();
    Register<CDlgGeneral>();
    Register<CDlgRemoteOfficeNew>();
    Register<CDlgGroupNightFWD>();
    Register<CDlgMobility>();
    Register<CDlgAWLineSelect>();
    Register<CDlgGroupNightFWDLineSelect>();
    Register<CDlgMobilityLineSelect>();
    Register<CDlgROLineSelect>();
    Register<CDlgSRPLineSelect>();
    Register<CDlgHNLineSelect>();
    Register<CDlgARLineSelect>();
    Register<CDlgAnonymousCall>();
    Register<CDlgCallControl>();

    Register<CDlgIPModeStatus>();
    Register<CDlgStatusAccounts>();
    Register<CDlgStatusGeneral>();
    Register<CDlgStatusNetwork>();
    Register<CDlgStatusPhone>();

    Register<CDlgACDStatusSelect>();
    Register<CDlgACDDispositionCode>();
    Register<CDlgACDEscalateTo>();
    Register<CDlgACDUnavailableReason>();
    Register<CDlgACDInitialState>();
    Register<CDlgHotelingLogin>();
    Register<CDlgHotDeskBase>();
    Register<CDlgMyStatus>();
    Register<CDlgLanguage>();
    Register<CDlgDateTimeGeneral>();
    Register<CDlgDHCPTime>();
    Register<CDlgDateTimeFormat>();
    Register<CDlgSetPassword>();
    Register<CDlgAutoProvision>();
    Register<CDlgAuthority>();
    Register<CDlgAutoPCodeAuthorized>();

    Register<CDlgAnyWhereLocationList>();
    Register<CDlgAnyWhereLocationNew>();
    Register<CDlgAnyWhereLocationEdit>();
    Register<CDlgSimultaneousRingNumbers>();
    Register<CDlgSimultaneousRingNew>();
    Register<CDlgBluetoothMenu>();
    Register<CDlgBluetoothDetail>();
    Register<CDlgBluetoothDeviceList>();
    Register<CDlgAskPassword>();
    Register<CDlgResetToFactory>();
    Register<CDlgRebootPage>();
}
