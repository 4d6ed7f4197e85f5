/*
 * Drives the network settings pages by simulated keys and taps, and checks both what the screen
 * shows and what reaches the settings store. A typical test opens a page, fills rows and saves
 * with F4, then expects either a stored value or a refusal that puts the focus back on the bad
 * field. Stored changes raise a flag in the shared network change object, and the main window's
 * state check turns that flag into a reboot. Values are seeded with test::Set, while scoped
 * helpers count writes or make reads and writes fail until their block ends.
 */
#include "platform/WindowStack.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/NetworkChangeObject.h"
#include "settings/pages/common/Notes.h"
#include "simulator/shell/Shell.h"
#include "tests/support/PhoneTest.h"

namespace {

class NetworkPages : public test::PhoneTest
{
protected:
    // Reads a flag shared by the whole process. It tells that a reboot is still owed, not that one
    // took place: the flag is down again once the reboot has run.
    static bool RebootPending() { return GetNetworkChangeObjectInstance()->GetNetworkChangeFlag(); }

    // Type goes to whatever row has the focus, so Select must come first. The text replaces the
    // old content, and an empty text clears the field.
    static void Fill(const QString& label, const QString& text)
    {
        Select(label);
        Type(text);
    }

    // Saves, and expects the message with the focus on that row.
    static void ExpectRefusal(const QString& message, const QString& label)
    {
        // Because the refused row has the focus after the message is closed, a caller can go
        // straight on with Type to correct it.
        Keys("F4");
        EXPECT_EQ(Popup(), message);
        EXPECT_TRUE(IsFailureNote(Popup())) << message.toStdString();
        Keys("OK");
        // Compares only the end of the label, so "Subnet Mask" also matches a row shown as
        // "2.Subnet Mask".
        EXPECT_TRUE(SelectedLabel().endsWith(label)) << message.toStdString();
    }
};

} // namespace

TEST_F(NetworkPages, AStaticAddressIsCheckedStoredAndAppliedByOneReboot)
{
    Open("CDlgWanPortOption");
    // Down OK enters the IPv4 page. Its type starts at DHCP, and Left wraps round to Static IP,
    // the last entry.
    Keys("Down OK Left");
    Fill("2.IP", "10.1.1.256");
    ExpectRefusal("IP address is invalid!", "2.IP");
    Type(" 10.1.1.5 ");
    // Each number is in range, but the one bits are not contiguous, which makes it no mask.
    Fill("Subnet Mask", "255.0.255.0");
    ExpectRefusal("IPv4 Subnet mask is invalid!", "Subnet Mask");
    Type("255.255.0.0");
    Fill("Gateway", "10.1.1.1");
    Keys("F4 Cancel");

    // Taken beforehand, so that reboots from earlier tests do not matter and exactly one more is
    // expected.
    const int reboots = sim::RebootCount();
    // Runs the check now instead of waiting for its timer. Qt looks the slot up by name at run
    // time, so renaming it still compiles and breaks only here.
    test::Do([] { QMetaObject::invokeMethod(GetMainWndInstance(), "CheckStateTimer"); });
    EXPECT_TRUE(test::WaitUntil([&] { return sim::RebootCount() == reboots + 1; }));
    EXPECT_FALSE(RebootPending());
    Open("CDlgWanPortOption");
    Keys("Down OK");
    EXPECT_EQ(Rows().mid(0, 2), QStringList({"1.Type=Static IP", "2.IP=10.1.1.5"}));
    // The focus is still on the IPv4 row after Cancel, so one Down reaches IPv6, whose type must
    // not have followed the IPv4 change.
    Keys("Cancel Down OK");
    EXPECT_EQ(Rows(), QStringList("1.Type=DHCP"));
}

TEST_F(NetworkPages, AnUntouchedSaveWritesNothingEvenForValuesWithoutAnEntry)
{
    // 9 is no entry of either choice. A save must leave such a value alone rather than replace it
    // with the entry that happens to be shown.
    test::Set("Network.Dot1x.Mode", 9);
    test::Set("Network.PcPortMode", 9);
    // Starts after the seeding, so that only writes by the pages are of interest.
    const test::WriteCounter writes;
    for (const char* page :
         {"CDlgWanPortOption", "CDlgNetworkWANPort", "CDlgNetwork_VLAN", "CDlgNetwork_VPN", "CDlgNetworkX_Mode",
          "CDlgNetworkWebServer", "CDlgNetworkDHCPServer", "CDlgNetworkPCPort"}) {
        Open(page);
        EXPECT_FALSE(Rows().isEmpty()) << page;
        Keys("F4");
        EXPECT_EQ(Page(), "") << page;
    }
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_FALSE(RebootPending());

    // Gives the state check a menu to leave: the phone must go back to idle, yet without a pending
    // change no reboot may be logged.
    Open("OpenMenu(network_list.xml)");
    const test::LogCapture log;
    test::Do([] { QMetaObject::invokeMethod(GetMainWndInstance(), "CheckStateTimer"); });
    EXPECT_TRUE(UIManager_IsInIdle());
    EXPECT_FALSE(log.Contains("Rebooting"));
}

TEST_F(NetworkPages, AChangeIsStoredOrElseReportedAndKept)
{
    // Without this the VPN page refuses the save and asks for its config file.
    test::Set("Sim.VpnConfig", 1);
    for (const char* page : {"CDlgWanPortOption", "CDlgNetwork_VLAN", "CDlgNetwork_VPN", "CDlgNetworkX_Mode",
                             "CDlgNetworkWebServer", "CDlgNetworkDHCPServer", "CDlgNetworkPCPort"}) {
        Open(page);
        Keys("Right");
        const QStringList changed = Rows();
        {
            // Writes fail only inside this block. The second F4 comes after it and must store the
            // same edit, which shows that the failed save did not drop it.
            const test::FailingWrites failing;
            Keys("F4");
            EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!") << page;
            EXPECT_FALSE(RebootPending()) << page;
        }
        Keys("OK F4");
        EXPECT_TRUE(RebootPending()) << page;
        // Also brings the reboot flag down, which the next page in the loop needs for its first
        // check of the flag.
        Restart();
        Open(page);
        EXPECT_EQ(Rows(), changed) << page;
    }
}

TEST_F(NetworkPages, EachCheckNamesItsMessageAndField)
{
    // The IPv4 path stops at the type choice, since its cases add Right for PPPoE or Left for
    // Static IP. The other two already include the step to Static IP or Router.
    const QString ipv4 = "Down OK";
    const QString ipv6 = "Down Down OK Right";
    const QString router = "Right";
    const struct
    {
        const char* page;
        QString keys;
        std::vector<std::pair<QString, QString>> fields; // the last is the one refused
        QString message;
    } cases[] = {
        {"CDlgWanPortOption", ipv4 + " Right", {{"PPPoE User", " "}}, "PPPoEUser is invalid!"},
        {"CDlgWanPortOption",
         ipv4 + " Right",
         {{"PPPoE User", "me"}, {"PPPoE PWD", "a&b"}},
         "PPPoE Password is invalid!"},
        {"CDlgWanPortOption",
         ipv4 + " Left",
         {{"2.IP", "10.0.0.2"}, {"Subnet Mask", "255.0.0.0"}, {"Gateway", "10.0.0.256"}},
         "Gateway is invalid!"},
        {"CDlgWanPortOption",
         ipv4 + " Left",
         {{"2.IP", "10.0.0.2"}, {"Subnet Mask", "255.0.0.0"}, {"Gateway", "10.0.0.1"}, {"Pri.DNS", "dns"}},
         "Pri.DNS is invalid!"},
        {"CDlgWanPortOption",
         ipv4 + " Left",
         {{"2.IP", "10.0.0.2"}, {"Subnet Mask", "255.0.0.0"}, {"Gateway", "10.0.0.1"}, {"Sec.DNS", "dns"}},
         "Sec.DNS is invalid!"},
        {"CDlgWanPortOption", ipv6, {{"2.IP", "10.0.0.2"}}, "IP address is invalid!"},
        {"CDlgWanPortOption", ipv6, {{"2.IP", "fd00::2"}, {"IPv6 IP Prefix", "129"}}, "IPv6 prefix is invalid!"},
        {"CDlgWanPortOption",
         ipv6,
         {{"2.IP", "fd00::2"}, {"IPv6 IP Prefix", "64"}, {"Gateway", "fd00::g"}},
         "Gateway is invalid!"},
        {"OpenSubPage(network_vlan_wan)", "", {{"VID Number", ""}}, "VID nubmer is invalid!"},
        {"OpenSubPage(network_vlan_wan)", "", {{"VID Number", "0"}}, "VID number should be 1-4094!"},
        {"OpenSubPage(network_vlan_wan)", "", {{"Priority", "x"}}, "Priority is invalid!"},
        {"OpenSubPage(network_vlan_wan)", "", {{"Priority", "8"}}, "Priority should be 0-7!"},
        {"CDlgNetworkX_Mode", "Right", {{"Identity", "a&b"}}, "Identity is invalid!"},
        {"CDlgNetworkX_Mode", "Right", {{"3.Password", "a&b"}}, "Password is invalid!"},
        {"CDlgNetworkRouter", "", {{"1.IP", " "}}, "Invalid IP Address!"},
        {"CDlgNetworkRouter", "", {{"Subnet Mask", "255.255.255.255"}}, "Invalid Subnet Mask!"},
        {"CDlgNetworkDHCPServer", "", {{"Start IP", ""}}, "Invalid DHCP Start IP Address!"},
        {"CDlgNetworkPCPort", router, {{"2.IP", "256.1.1.1"}}, "Invalid IP Address!"},
        {"CDlgNetworkPCPort", router, {{"Subnet Mask", "0.0.0.0"}}, "Invalid Subnet Mask!"},
        {"CDlgNetworkWebServer", "", {{"Http Port", "0"}}, "Http port should be 1-65535!"},
    };
    const test::WriteCounter writes;
    for (const auto& [page, keys, fields, message] : cases) {
        Open(page);
        if (!keys.isEmpty())
            Keys(keys);
        for (const auto& [label, text] : fields)
            Fill(label, text);
        ExpectRefusal(message, fields.back().first);
    }
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_FALSE(RebootPending());
}

TEST_F(NetworkPages, ThePcPortRefusesInEnglishWhereTheRouterTranslates)
{
    test::Set("LanguageGuiLang", "German");
    Restart();
    Open("CDlgNetworkRouter");
    Fill("1.IP", "");
    ExpectRefusal("Ungültige IP-Adresse!", "1.IP");
    Open("CDlgNetworkPCPort");
    Keys("Right");
    Fill("2.IP", "");
    ExpectRefusal("Invalid IP Address!", "2.IP");
    // The address is checked before the mask, so it has to be valid for the mask's message to
    // appear. The label is translated here although the message is not.
    Fill("2.IP", "10.0.0.1");
    Fill("Subnetzmaske", "0.0.0.0");
    ExpectRefusal("Invalid Subnet Mask!", "Subnetzmaske");
}

TEST_F(NetworkPages, VlanKeepsTheOtherPortAndGivesWayToPppoe)
{
    // Belongs to the WAN port, which the PC port's page must preserve when it saves.
    test::Set("Network.Vlan.WanEnabled", 1);
    Open("OpenSubPage(network_vlan_pc)");
    Fill("VID Number", "4095");
    ExpectRefusal("VID number should be 1-4094!", "VID Number");
    Type("77");
    {
        // The save depends on reading the stored VLAN settings, and has to report a failure when
        // it cannot. The typed 77 survives and is stored by the next F4.
        const test::FailingReads failing("Network.Vlan");
        ExpectRefusal("Save Config Failed, Please Retry!", "VID Number");
    }
    Keys("F4");
    EXPECT_EQ(sim::Store().GetInt("Network.Vlan.PcVid"), 77);
    EXPECT_EQ(sim::Store().GetInt("Network.Vlan.WanEnabled"), 1);

    Open("CDlgWanPortOption");
    Keys("Down OK Right");
    ExpectRefusal("PPPoEUser is invalid!", "PPPoE User");
    Type("me");
    Keys("F4");
    // Saving PPPoE switches the WAN VLAN off, and as long as PPPoE is stored, the VLAN page
    // refuses to switch it on again.
    EXPECT_EQ(sim::Store().GetInt("Network.Vlan.WanEnabled"), 0);
    Open("OpenSubPage(network_vlan_wan)");
    Keys("Right");
    ExpectRefusal("VLAN unsupported in PPPoE!", "WAN Port VLAN");
}

TEST_F(NetworkPages, TheRouterPageFollowsItsDhcpServerAndSwitchesTheMode)
{
    Open("CDlgNetworkRouter");
    // Up wraps from the first row to the DHCP server entry.
    Keys("Up OK");
    Fill("End IP", "x");
    ExpectRefusal("Invalid DHCP End IP Address!", "End IP");
    Keys("Down Right F4");
    EXPECT_EQ(Rows().value(2), "3.DHCP Server=Disabled");

    // Changes the store behind the open page, which still shows Disabled. Saving a new address
    // must not write that stale state back.
    test::Set("Network.Router.DhcpServer", 1);
    Fill("1.IP", " 10.9.0.1");
    Keys("F4");
    EXPECT_EQ(sim::Store().Get("Network.Router.Address"), "10.9.0.1");
    EXPECT_EQ(sim::Store().GetInt("Network.Router.DhcpServer"), 1);
    // 1 is Router: saving this page also switches the PC port to router mode.
    EXPECT_EQ(sim::Store().GetInt("Network.PcPortMode"), 1);
}

TEST_F(NetworkPages, TheRouterAddressesStartWithDigitsAtEachLoad)
{
    Open("CDlgNetworkRouter");
    EXPECT_EQ(Screen().softkeys.value(1), "123");
    Keys("F2");
    EXPECT_EQ(Screen().softkeys.value(1), "abc");
    // Going into the DHCP server page and back loads the router page again, which resets the input
    // mode from "abc" to "123".
    Keys("Down Down OK Cancel");
    EXPECT_EQ(Page(), "CDlgNetworkRouter");
    Select("1.IP");
    EXPECT_EQ(Screen().softkeys.value(1), "123");

    Open("CDlgNetworkPCPort");
    Keys("Right Down");
    EXPECT_EQ(Screen().softkeys.value(1), "2aB");
}

TEST_F(NetworkPages, VpnNeedsItsFileAndTheWebServerItsPorts)
{
    Open("CDlgNetwork_VPN");
    Keys("Right");
    ExpectRefusal("Please upload VPN config file firstly!", "VPN Active");
    Open("CDlgNetworkWebServer");
    // One above the highest port, 65535.
    Fill("Https Port", "65536");
    ExpectRefusal("Https port should be 1-65535!", "Https Port");
}

TEST_F(NetworkPages, TouchOpensChangesAndSavesAPage)
{
    Open("OpenMenu(network_list.xml)");
    // Rows count from zero, so this is the fourth entry of the menu.
    TapRow(3, 110);
    EXPECT_EQ(Page(), "CDlgNetwork_VLAN");
    TapRow(0, SWITCH_ON_X); // the switch's "On" half
    EXPECT_EQ(Rows().value(0), "1.WAN Port VLAN=On");
    // Softkeys count from one here, so this saves like F4. In Screen().softkeys they count from
    // zero.
    TapSoftkey(4);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::Store().GetInt("Network.Vlan.WanEnabled"), 1);
    EXPECT_TRUE(RebootPending());

    Open("CDlgNetworkWebServer");
    TapRow(0, VALUE_X); // the "Http" choice opens its list
    Tap(250, 206);      // "Disabled"
    Tap(512, 312);      // OK
    TapRow(1, VALUE_X); // the "Http Port" field
    Type("8080");
    TapSoftkey(4);
    Restart();
    Open("CDlgNetworkWebServer");
    EXPECT_EQ(Rows().mid(0, 2), QStringList({"1.Http=Disabled", "2.Http Port=8080"}));
}

// The router page reads again when the user comes back to it from its DHCP server: what the user has typed stays, and
// what the user left alone shows what is stored now.
TEST_F(NetworkPages, AReadAgainKeepsWhatTheUserTyped)
{
    Open("CDlgNetworkRouter");
    Fill("1.IP", "10.9.0.1");
    // The user has not touched the mask, so the page must pick up this value when it reads again,
    // while the typed address stays.
    test::Set("Network.Router.Mask", "255.255.0.0");
    test::Set("Network.Router.DhcpServer", 1);
    Keys("Down Down OK Cancel");
    EXPECT_EQ(Page(), "CDlgNetworkRouter");
    EXPECT_EQ(Rows().mid(0, 3), QStringList({"1.IP=10.9.0.1", "2.Subnet Mask=255.255.0.0", "3.DHCP Server=Enabled"}));
    Keys("F4");
    // The typed address must still count as a change after the second read, or the save would skip
    // it.
    EXPECT_EQ(sim::Store().Get("Network.Router.Address"), "10.9.0.1");
}
