#include "platform/AutoProvision.h"
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

constexpr char LOGIN_WINDOW[] = "CDlgAutoPCodeAuthorized";
constexpr char QUESTION[] = "Auto provision now?";

class Provisioning : public test::PhoneTest
{
protected:
    static QString TopWindow() { return Screen().window; }

    static void Fill(const QString& label, const QString& text)
    {
        Select(label);
        Type(text);
    }
};

} // namespace

TEST_F(Provisioning, TheServerIsStoredTrimmedAndProvisioningAsksForTheLoginItLacks)
{
    Keys("F4");
    Select("Advanced");
    Keys("OK");
    Select("Auto Provision");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgAutoProvision");
    Fill("URL", "  http://prov.example.com/cfg  ");
    Fill("User Name", "alice");
    Fill("Password", "a&b");
    Keys("F4");
    EXPECT_EQ(Popup(), "Password is invalid!");
    Keys("OK");
    Type("");
    Keys("F4");
    EXPECT_EQ(Popup(), QUESTION);
    EXPECT_EQ(sim::Store().Get("AutoProvision.Url"), "http://prov.example.com/cfg");
    Keys("OK");
    sim::FinishRequests();
    ASSERT_TRUE(test::WaitUntil([] { return TopWindow() == LOGIN_WINDOW; }));
    EXPECT_EQ(Screen().title, "AutoP Authority");
    EXPECT_EQ(Rows(), QStringList({"1.User Name=alice", "2.Password="}));
    EXPECT_EQ(SelectedLabel(), "2.Password");
    EXPECT_EQ(Screen().softkeys, QStringList({"2aB", "Delete", "OK", ""}));

    const test::LogCapture log;
    Type("Zq9secret");
    Keys("7 7 7"); // still pending when OK commits it
    Keys("OK");
    EXPECT_NE(TopWindow(), LOGIN_WINDOW);
    sim::FinishRequests();
    test::Do([] {});
    EXPECT_NE(TopWindow(), LOGIN_WINDOW);
    EXPECT_TRUE(log.Contains("Provisioning from http://prov.example.com/cfg is done"));
    EXPECT_FALSE(log.Contains("Zq9secret"));
}

TEST_F(Provisioning, ARefusedLoginAsksAgainAndBackLeavesWithoutConnecting)
{
    test::Set("AutoProvision.Url", "http://prov.example.com");
    test::Set("Sim.ReplyFailure", 401);
    NS_SETTING::CAutoProvisionController::GetInstance()->BeginAutoProvision();
    sim::FinishRequests();
    ASSERT_TRUE(test::WaitUntil([] { return TopWindow() == LOGIN_WINDOW; }));
    EXPECT_EQ(Rows(), QStringList({"1.User Name=", "2.Password="}));
    NS_SETTING::CAutoProvisionController::GetInstance()->BeginAutoProvision();
    sim::FinishRequests();
    test::Do([] {});
    EXPECT_EQ(std::count_if(sim::OpenWindows().begin(), sim::OpenWindows().end(),
                            [](const CBaseDialog* window) { return window->inherits(LOGIN_WINDOW); }),
              1);
    Type("bob");
    Keys("Down");
    Type("pw");
    Keys("F3");
    sim::FinishRequests();
    ASSERT_TRUE(test::WaitUntil([] { return TopWindow() == LOGIN_WINDOW; }));
    EXPECT_EQ(Rows().value(0), "1.User Name=bob");

    Keys("Cancel");
    EXPECT_NE(TopWindow(), LOGIN_WINDOW);
    EXPECT_FALSE(sim::IsRequestPending("AutoProvision"));
    EXPECT_EQ(sim::Store().Get("AutoProvision.Password"), ""); // a login is only used, not stored
}

TEST_F(Provisioning, AnUnchangedSaveWritesNothingButStillOffersToProvision)
{
    test::Set("AutoProvision.Url", "http://prov.example.com");
    Open("CDlgAutoProvision");
    const test::WriteCounter writes;
    Keys("F4");
    EXPECT_EQ(Popup(), QUESTION);
    Keys("Cancel");
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_FALSE(sim::IsRequestPending("AutoProvision"));

    Open("CDlgAutoProvision");
    Type("");
    Keys("F4");
    EXPECT_EQ(Popup(), ""); // nothing to provision from
    EXPECT_EQ(sim::Store().Get("AutoProvision.Url"), "");
}

TEST_F(Provisioning, AFailedReadOrWriteKeepsThePageAndTheStoredServer)
{
    test::Set("AutoProvision.Url", "http://old.example.com");
    {
        const test::FailingReads failing("AutoProvision");
        Open("CDlgAutoProvision");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
        EXPECT_FALSE(RowEdit("URL")->isEnabled()); // nothing can be typed that the reading would replace
        Keys("F4");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
    }
    EXPECT_EQ(sim::Store().Get("AutoProvision.Url"), "http://old.example.com");
    Keys("F4"); // reads instead of saving
    EXPECT_EQ(Rows().value(0), "1.URL=http://old.example.com");
    Keys("Cancel");

    Open("CDlgAutoProvision");
    const test::FailingWrites failing("AutoProvision");
    Type("http://new.example.com");
    Keys("F4");
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    EXPECT_EQ(sim::Store().Get("AutoProvision.Url"), "http://old.example.com");
}

TEST_F(Provisioning, TheWizardStepLeadsOnWithoutAsking)
{
    Open("CDlgAutoProvision");
    test::Do([] {
        sim::TopPage()->SetPageMode(PAGE_MODE_WIZARD);
        emit sim::TopPage()->RefreshSoftkey();
    });
    EXPECT_EQ(Screen().softkeys.value(3), "OK");
    test::Do([] {
        sim::TopPage()->SetPageMode(PAGE_MODE_NORMAL);
        emit sim::TopPage()->RefreshSoftkey();
    });
    EXPECT_EQ(Screen().softkeys.value(3), "Save");
}

TEST_F(Provisioning, TheLoginWindowIsUsedByTouch)
{
    test::Set("AutoProvision.Url", "http://prov.example.com");
    NS_SETTING::CAutoProvisionController::GetInstance()->BeginAutoProvision();
    sim::FinishRequests();
    ASSERT_TRUE(test::WaitUntil([] { return TopWindow() == LOGIN_WINDOW; }));
    TapRow(0, 420);
    Type("carol");
    TapRow(1, 420);
    Type("pw");
    EXPECT_EQ(Rows(), QStringList({"1.User Name=carol", "2.Password=**"}));
    TapSoftkey(2); // Delete
    EXPECT_EQ(Rows().value(1), "2.Password=*");
    const test::LogCapture log;
    TapSoftkey(3); // OK
    EXPECT_NE(TopWindow(), LOGIN_WINDOW);
    sim::FinishRequests();
    test::Do([] {});
    EXPECT_TRUE(log.Contains("is done"));

    NS_SETTING::CAutoProvisionController::GetInstance()->BeginAutoProvision();
    sim::FinishRequests();
    ASSERT_TRUE(test::WaitUntil([] { return TopWindow() == LOGIN_WINDOW; })) << TopWindow().toStdString();
    TapBack();
    EXPECT_NE(TopWindow(), LOGIN_WINDOW);
}
