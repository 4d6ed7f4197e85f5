// The page classes that the shell can create by name, and those it cannot.
#include "settings/frame/BaseDialog.h"
#include "settings/frame/DialogFactory.h"
#include "tests/support/PhoneTest.h"

#include <memory>

namespace {

const char* const REGISTERED[] = {"CDlgUnlockPIN",
                                  "CDlgAlwaysForward",
                                  "CDlgLanguage",
                                  "CDlgDisplayWallpaper",
                                  "CDlgDNDCustom",
                                  "CDlgDoNotDisturb",
                                  "CDlgAccount",
                                  "CDlgBusyForward",
                                  "CDlgNoAnswerForward",
                                  "CDlgCustomForward",
                                  "CDlgCustomForwardOption",
                                  "CDlgAnonymousCall",
                                  "CDlgDateTimeGeneral",
                                  "CDlgAutoAnswer",
                                  "CDlgIntercom",
                                  "CDlgCallWaiting",
                                  "CDlgHotline",
                                  "CDlgAutoRedial",
                                  "CDlgDefaultAccount",
                                  "CDlgGeneral",
                                  "CDlgCallCompletion",
                                  "CDlgDisplayGeneral",
                                  "CDlgSoundGeneral",
                                  "CDlgRingtone",
                                  "CDlgDHCPTime",
                                  "CDlgDateTimeFormat",
                                  "CDlgRemoteOfficeNew",
                                  "CDlgCallControl",
                                  "CDlgMyStatus",
                                  "CDlgStatusGeneral",
                                  "CDlgIPModeStatus",
                                  "CDlgStatusPhone",
                                  "CDlgStatusAccounts",
                                  "CDlgStatusNetwork",
                                  "CDlgAWLineSelect",
                                  "CDlgHNLineSelect",
                                  "CDlgARLineSelect",
                                  "CDlgROLineSelect",
                                  "CDlgSRPLineSelect",
                                  "CDlgMobility",
                                  "CDlgMobilityLineSelect",
                                  "CDlgGroupNightFWD",
                                  "CDlgGroupNightFWDLineSelect",
                                  "CDlgAnyWhereLocationList",
                                  "CDlgAnyWhereLocationNew",
                                  "CDlgAnyWhereLocationEdit",
                                  "CDlgBluetoothMenu",
                                  "CDlgBluetoothDetail",
                                  "CDlgBluetoothDeviceList",
                                  "CDlgSimultaneousRingNumbers",
                                  "CDlgSimultaneousRingNew",
                                  "CDlgACDInitialState",
                                  "CDlgACDStatusSelect",
                                  "CDlgACDUnavailableReason",
                                  "CDlgACDEscalateTo",
                                  "CDlgACDDispositionCode",
                                  "CDlgHotelingLogin",
                                  "CDlgContrast",
                                  "CDlgKeyGuardLock",
                                  "CDlgWanPortOption",
                                  "CDlgNetworkWANPort",
                                  "CDlgNetwork_VPN",
                                  "CDlgNetworkX_Mode",
                                  "CDlgNetworkWebServer",
                                  "CDlgNetwork_VLAN",
                                  "CDlgNetworkRouter",
                                  "CDlgNetworkDHCPServer",
                                  "CDlgSetPassword",
                                  "CDlgSetAESKey",
                                  "CDlgAutoProvision",
                                  "CDlgFWDInternational",
                                  "CDlgResetToFactory",
                                  "CDlgRebootPage",
                                  "CDlgAskPassword",
                                  "CDlgViewVoiceMail",
                                  "CDlgSetVoiceMail",
                                  "CDlgDsskeyFrame",
                                  "CDlgDssKey",
                                  "CDlgHotDeskBase",
                                  "CDlgAuthority",
                                  "CDlgAutoPCodeAuthorized"};

// The shell builds these itself.
const char* const UNREGISTERED[] = {"CDlgNetworkPCPort", "CDlgStatusRTP", "CDlgMulticastPaingList",
                                    "CDlgMulticastPagingGroupEdit", "CDlgPreviewPictureFullScreen"};

using Registration = test::PhoneTest;

} // namespace

TEST_F(Registration, EveryRegisteredClassIsCreatedByItsNameAndTheOthersAreNot)
{
    EXPECT_EQ(std::size(REGISTERED), 81U);
    for (const char* name : REGISTERED) {
        const std::unique_ptr<CBaseDialog> page(CDialogFactory::CreateClassByName(name));
        ASSERT_TRUE(page) << name;
        EXPECT_STREQ(page->metaObject()->className(), name);
        const std::unique_ptr<CBaseDialog> another(CDialogFactory::CreateClassByName(name));
        EXPECT_NE(page.get(), another.get()) << name;
    }
    for (const char* name : UNREGISTERED)
        EXPECT_FALSE(CDialogFactory::CreateClassByName(name)) << name;
}
