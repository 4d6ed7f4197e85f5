/*
 * Walks through the status pages and compares their rows, titles and softkeys with the settings
 * behind them. A test first sets values through the network controller or the settings store and
 * then opens a page, which reads them. Where keys are not enough, such as for a list without a
 * selection or an update on demand, the test takes the page object itself and calls it directly.
 */
#include "platform/Status.h"
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QLabel>

namespace {

using test::Set;

class StatusPages : public test::PhoneTest
{
protected:
    static NS_SETTING::CNetworkController& Network() { return *NS_SETTING::CNetworkController::GetInstance(); }
    // Null when the dialog is not a sub page.
    static CDlgBaseSubPage* PageOf(const char* className)
    {
        return qobject_cast<CDlgBaseSubPage*>(UIManager_GetPrivateDlg(className));
    }
};

TEST_F(StatusPages, AreReachedFromIdleAndOfferNoSave)
{
    const test::WriteCounter writes;
    Keys("F3");
    // The list follows the menu's order, as Cancel returns to the menu and Down moves on to the
    // next entry. F4 is pressed on a page whose fourth softkey is blank, and must neither leave
    // the page nor write.
    for (const char* page : {"CDlgStatusGeneral", "CDlgStatusNetwork", "CDlgStatusPhone", "CDlgStatusAccounts"}) {
        Keys("OK F4");
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(Screen().softkeys, QStringList({"Back", "", "", ""}));
        Keys("Cancel Down");
    }
    Open("CDlgStatusRTP");
    EXPECT_EQ(Page(), "CDlgStatusRTP");
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(writes.Count(), 0);
}

TEST_F(StatusPages, FollowTheIPMode)
{
    // The last case is a mode without a name: its row stays empty, yet both addresses are shown.
    const struct
    {
        int mode;
        QString name;
        QStringList addresses;
    } cases[] = {{IP_MODE_IPV4, "IPV4", {"1.IPV4:=192.0.2.20"}},
                 {IP_MODE_IPV6, "IPV6", {"1.IPV6:=2001:db8::20"}},
                 {IP_MODE_BOTH, "IPv4 & IPv6", {"1.IPV4:=192.0.2.20", "2.IPV6:=2001:db8::20"}},
                 {3, "", {"1.IPV4:=192.0.2.20", "2.IPV6:=2001:db8::20"}}};
    for (const auto& [mode, name, addresses] : cases) {
        ASSERT_TRUE(Network().SetWanIPMode(mode));
        Open("CDlgStatusNetwork");
        // The first two rows, the links to the two families, are skipped.
        EXPECT_EQ(Rows().mid(2), QStringList({"3.IPAddress Mode:=" + name, "4.MAC:=02-00-5E-10-00-01"}));
        Open("CDlgStatusGeneral");
        // All but the last two rows must be addresses. In mode IP_MODE_BOTH that is rows 0 and 1,
        // which puts the MAC at index 2; its printed number shifts with the mode, hence endsWith.
        // This page writes the MAC with colons, the network page with dashes.
        EXPECT_EQ(Rows().mid(0, Rows().size() - 2), addresses);
        EXPECT_TRUE(Rows().value(addresses.size()).endsWith("MAC:=02:00:5E:10:00:01"));
    }
}

TEST_F(StatusPages, EachLinkShowsTheStaticAddressOfItsFamily)
{
    // The two families get different values throughout, so that a page reading the wrong one is
    // noticed.
    ASSERT_TRUE(Network().SetWanTypeData({WAN_STATIC}) && Network().SetIPv6WanTypeData({IPV6_WAN_STATIC}));
    ASSERT_TRUE(Network().SetWanStaticData({"10.0.0.2", "255.0.0.0", "10.0.0.1", "10.0.0.3", "10.0.0.4"}));
    ASSERT_TRUE(Network().SetWanStaticIPv6Data({"fd00::2", "64", "fd00::1", "fd00::3", ""}));
    Open("CDlgStatusNetwork");
    Keys("OK");
    EXPECT_EQ(Screen().title, "IPV4 Status");
    EXPECT_EQ(Rows(), QStringList({"1.WAN Type:=Static", "2.WAN IP:=10.0.0.2", "3.MASK:=255.0.0.0",
                                   "4.Gateway:=10.0.0.1", "5.Pri.DNS:=10.0.0.3", "6.Sec.DNS:=10.0.0.4"}));
    Keys("F1 Down OK");
    EXPECT_EQ(Screen().title, "IPV6 Status");
    // IPv6 has no mask row, and the prefix length 64 appears nowhere. The empty second DNS server
    // keeps its row.
    EXPECT_EQ(Rows(), QStringList({"1.WAN Type:=Static", "2.WAN IP:=fd00::2", "3.Gateway:=fd00::1",
                                   "4.Pri.DNS:=fd00::3", "5.Sec.DNS:="}));

    // The third row, the address mode, is no link, so OK stays on the page.
    Keys("F1 Down OK");
    EXPECT_EQ(Page(), "CDlgStatusNetwork");
    // With index -1 no row is selected, and "enter" reports that it did nothing.
    PageOf("CDlgStatusNetwork")->GetFrameList()->SelectByIndex(-1);
    EXPECT_FALSE(PageOf("CDlgStatusNetwork")->OnAction("enter"));
}

TEST_F(StatusPages, WithoutDataTheFamilyIsIPv4AndPPPoEHasNoMask)
{
    ASSERT_TRUE(Network().SetWanTypeData({WAN_PPPOE}));
    // Opened by class name and not through a link, so nobody has told the page which family to
    // show.
    Open("CDlgIPModeStatus");
    EXPECT_EQ(Rows().mid(0, 3), QStringList({"1.WAN Type:=PPPoE", "2.WAN IP:=192.0.2.20", "3.Gateway:=192.0.2.1"}));
}

// The pages say so once, also those that read again at every update, and show only what they could read.
TEST_F(StatusPages, FailedReadsLeaveTheValuesEmpty)
{
    // Lives to the end of the test, so every page in the loop opens while all reads fail.
    const test::FailingReads failing;
    for (const char* page :
         {"CDlgStatusGeneral", "CDlgStatusNetwork", "CDlgIPModeStatus", "CDlgStatusPhone", "CDlgStatusAccounts"}) {
        Open(page);
        EXPECT_EQ(Popup(), "Load Failed!") << page;
        Keys("OK");
        // A second note would show here, right after the first was closed.
        EXPECT_EQ(Popup(), "") << page;
        EXPECT_EQ(Page(), page);
        // Without this, a page that lost its rows would pass the loop below, which would have
        // nothing to check.
        EXPECT_FALSE(Rows().isEmpty());
        for (const sim::ScreenRow& row : Screen().rows)
            EXPECT_EQ(row.value, "") << page;
    }
}

TEST_F(StatusPages, AccountsAreReadAnewAtEachUpdate)
{
    // The markup must appear as typed and not turn into bold text.
    Set("Account2.Label", "<b>Büro</b>");
    Open("status_accounts");
    Keys("Down OK");
    ASSERT_EQ(Page(), "CDlgStatusAccounts");
    // Stops the test before the fixed indexes below could run past the end of the list.
    ASSERT_EQ(Rows().size(), MAX_ACCOUNT_NUM);
    EXPECT_EQ(Rows()[1], "2.(<b>Büro</b>)=Registered");
    EXPECT_EQ(Rows()[15], "16.(Empty)=");

    CDlgBaseSubPage* page = PageOf("CDlgStatusAccounts");
    // An update that made new labels without removing the old ones would raise this number.
    const int labels = page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size();
    Set("Sim.Account1.State", ACCOUNT_REGISTER_FAILED);
    page->UpdateWnd();
    EXPECT_EQ(Rows()[0], "1.(Reception)=Register fail");
    // The selection made with Down survives the update.
    EXPECT_EQ(page->GetCurrentIndex(), 1);
    EXPECT_EQ(page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(), labels);
}

TEST_F(StatusPages, AnAccountLinkOpensItsAccountsPage)
{
    // One account from the middle and the last one. The list counts from 0 and the title from 1,
    // so index 4 leads to "Account 5".
    for (const int account : {5, MAX_ACCOUNT_NUM}) {
        Open("status_account_links");
        CDlgBaseSubPage* page = PageOf("CDlgStatusAccounts");
        ASSERT_TRUE(page);
        page->GetFrameList()->SelectByIndex(-1);
        // Without a selection this list still reports the action as handled, unlike the network
        // page, but opens nothing.
        EXPECT_TRUE(page->OnAction("enter"));
        EXPECT_EQ(Page(), "CDlgStatusAccounts");

        page->GetFrameList()->SelectByIndex(account - 1);
        Keys("OK");
        EXPECT_EQ(Page(), "CDlgAccount");
        EXPECT_EQ(Screen().title, QString("Account %1").arg(account));
    }
    // The same dialog as in the loop, now opened without links. OK must stay on it, so nothing of
    // the earlier opening may linger.
    Open("OpenSubPage(status_accounts)");
    ASSERT_EQ(Page(), "CDlgStatusAccounts");
    Keys("Down OK");
    EXPECT_EQ(Page(), "CDlgStatusAccounts");
    EXPECT_TRUE(SelectedLabel().startsWith("2."));
}

} // namespace
