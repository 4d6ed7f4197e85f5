/*
 * Drives the Call Control menu and the account choosers behind it by key presses, then compares
 * the rows, page names and popups that result. Settings are written first and the page is opened
 * afterwards, because the expected rows are those of a freshly opened page. Within a test a
 * setting stays in force for the later steps, so the order of the steps is part of each
 * expectation. Account settings and row numbers count from 1, while the account id a service page
 * reports counts from 0.
 */
#include "platform/SubPage.h"
#include "settings/pages/hostedpbx/XsiRequestCycle.h"
#include "simulator/shell/WindowStack.h"
#include "tests/hostedpbx/XsiFixture.h"

namespace {

class CallControl : public XsiFixture
{
protected:
    static void KeepOnlyFirstAccount()
    {
        test::Set("Account2.Active", 0);
        test::Set("Account3.Active", 0);
    }

    static void OpenFromIdle()
    {
        Keys("Home F4");
        Select("Features");
        Keys("OK");
        Select("Call Control");
        Keys("OK");
    }

    // Cuts each row down to its label: "1.Group Night Forwarding=Auto On" becomes "Group Night
    // Forwarding". Section 1 ends at the second dot, so the method suits labels that contain no
    // dot themselves.
    static QStringList Labels()
    {
        QStringList labels;
        for (const QString& row : Rows())
            labels << row.section('.', 1).section('=', 0, 0);
        return labels;
    }
};

TEST_F(CallControl, RowsFollowTheAccountsTheKeyAndTheCallCentre)
{
    OpenFromIdle();
    EXPECT_EQ(Page(), "CDlgCallControl");
    EXPECT_EQ(Labels(), QStringList({"Anywhere", "Mobility", "Remote Office", "Call Forwarding", "Do Not Disturb",
                                     "Hide Number", "Anonymous Rejection", "Simultaneous Ring Personal",
                                     "Group Night Forwarding", "Initial ACD State", "ACD State"}));
    EXPECT_EQ(Screen().softkeys.value(3), "");

    // This one setting removes two rows, Anywhere and Remote Office, and leaves the order of the
    // others as it was.
    test::Set("AnyWhere&RmoteOfficeEnable", 0);
    Open("CDlgCallControl");
    EXPECT_EQ(Labels(),
              QStringList({"Mobility", "Call Forwarding", "Do Not Disturb", "Hide Number", "Anonymous Rejection",
                           "Simultaneous Ring Personal", "Group Night Forwarding", "Initial ACD State", "ACD State"}));

    KeepOnlyFirstAccount();
    test::Set("AnyWhere&RmoteOfficeEnable", 1);
    test::Set("CallCenter.Type", 1);
    Open("CDlgCallControl");
    EXPECT_EQ(Labels(),
              QStringList({"Anywhere", "Mobility", "Remote Office", "Call Forward", "Do Not Disturb", "Hide Number",
                           "Anonymous Rejection", "Simultaneous Ring Personal", "Group Night Forwarding"}));

    // Accounts 2 and 3 went off above, so no account is active from here on. What remains does not
    // depend on an account, and the two ACD rows then follow CallCenter.ACD.
    test::Set("Account1.Active", 0);
    test::Set("CallCenter.Type", 2);
    Open("CDlgCallControl");
    EXPECT_EQ(Labels(), QStringList({"Call Forwarding", "Do Not Disturb", "Initial ACD State", "ACD State"}));
    test::Set("CallCenter.ACD", 0);
    Open("CDlgCallControl");
    EXPECT_EQ(Labels(), QStringList({"Call Forwarding", "Do Not Disturb"}));
}

TEST_F(CallControl, WithOneAccountARowOpensItsPageAndWithSeveralItsChooser)
{
    OpenFromIdle();
    Select("Mobility");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgMobilityLineSelect");
    EXPECT_EQ(Screen().title, "Line Select");
    EXPECT_EQ(Labels(), QStringList({"1001", "1002", "1003"}));
    // Two steps down from the first row reach 1003, the third account, whose id is 2.
    Keys("Down Down OK");
    EXPECT_EQ(Page(), "CDlgMobility");
    EXPECT_EQ(static_cast<CXsiServicePage*>(sim::TopPage())->AccountId(), 2);

    KeepOnlyFirstAccount();
    OpenFromIdle();
    Select("Group Night Forwarding");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgGroupNightFWD");
    EXPECT_EQ(Rows().value(0), "1.Group Night Forwarding=Auto On");
    Keys("Cancel");
    // Hide Number opens its list of accounts even when there is just one, unlike Group Night
    // Forwarding above.
    Select("Hide Number");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgHNLineSelect");
}

TEST_F(CallControl, AChooserNamesAnAccountWithoutXsiAndOpensNothing)
{
    // The empty user ID makes the row refuse to open, and the empty register name makes it show
    // another name of the account.
    test::Set("Account2.BroadsoftXSIUserID", "");
    test::Set("Account2.RegisterName", "");
    Open("CDlgROLineSelect");
    EXPECT_EQ(Labels(), QStringList({"1001", "Sales", "1003"}));
    // The second round shows that the chooser still reacts after the note has been dismissed.
    for (int time = 0; time < 2; ++time) {
        Select("Sales");
        Keys("OK");
        EXPECT_EQ(Popup(), "XSI is empty");
        EXPECT_TRUE(Dismiss("XSI is empty"));
        EXPECT_EQ(Page(), "CDlgROLineSelect");
    }
    EXPECT_FALSE(sim::TopPage()->OnAction("Back"));
}

TEST_F(CallControl, ChoosersHandTheAccountAtTheRowsPlace)
{
    // Accounts 1, 3 and 6: the third row is account id 5.
    test::Set("Account2.Active", 0);
    test::Set("Account6.Active", 1);
    test::Set("Account6.UserName", "1006");
    test::Set("Account6.RegisterName", "1006");
    test::Set("Account6.SipServer1", "sip.example.com");
    test::Set("Account6.BroadsoftXSIUserID", "1006@example.com");
    for (const char* chooser : {"CDlgROLineSelect", "CDlgMobilityLineSelect", "CDlgGroupNightFWDLineSelect"}) {
        Open(chooser);
        Keys("Down Down OK");
        // The cast on the next line is unchecked, so the type of the page has to be established
        // first.
        ASSERT_NE(qobject_cast<CXsiServicePage*>(sim::TopPage()), nullptr) << chooser;
        EXPECT_EQ(static_cast<CXsiServicePage*>(sim::TopPage())->AccountId(), 5) << chooser;
        EXPECT_TRUE(Dismiss(WRONG_PASSWORD)) << chooser; // account 6 has no password yet
        Keys("Cancel");
    }
}

TEST_F(CallControl, EnteringWithoutARowOpensNothing)
{
    test::Set("Account1.Active", 0);
    test::Set("Account2.Active", 0);
    test::Set("Account3.Active", 0);
    for (const char* page : {"CDlgROLineSelect", "CDlgAWLineSelect"}) {
        Open(page);
        EXPECT_TRUE(Rows().isEmpty());
        bool handled = false;
        test::Do([&] { handled = sim::TopPage()->OnAction("enter"); });
        EXPECT_EQ(Page(), page);
        // The Anywhere chooser goes on with account -1, which has no XSI.
        const bool anywhere = page == std::string("CDlgAWLineSelect");
        EXPECT_EQ(Popup(), anywhere ? "XSI is empty" : "");
        if (anywhere) {
            EXPECT_TRUE(Dismiss("XSI is empty"));
        }
        // The action may still be running while its note shows, so its result is awaited after the
        // dismissal. The wait also keeps the local flag, which the lambda writes by reference,
        // alive until the write.
        EXPECT_TRUE(test::WaitUntil([&] { return handled; }));
    }
}

} // namespace
