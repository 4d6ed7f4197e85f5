/*
 * Drives the agent status page through the simulated phone and checks both what it shows and what
 * it asks of the call centre. Each test first writes the agent's type and state into the settings,
 * then opens the page, since the rows and the selection come from them at that moment. Saving
 * either sends a status request, hands over to the page for reasons, or just closes. Later state
 * messages act on the open page.
 */
#include "platform/CallCenter.h"
#include "platform/SubPage.h"
#include "settings/frame/MsgBox.h"
#include "settings/pages/hostedpbx/DlgACDStatusSelect.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

class AgentState : public test::PhoneTest
{
protected:
    // Call it before the page is opened: the rows are chosen from the type when the page opens,
    // and a later change of type does not rebuild them.
    static void SetAgent(int type, ACD_STATUS status, bool reasonCodes = false)
    {
        test::Set("CallCenter.Type", type);
        test::Set("CallCenter.State", status);
        test::Set("CallCenter.ReasonCodeRequired", reasonCodes ? 1 : 0);
    }

    static QStringList Labels()
    {
        QStringList labels;
        for (const sim::ScreenRow& row : Screen().rows)
            labels << row.label;
        return labels;
    }
};

} // namespace

TEST_F(AgentState, ASignedOutAgentSignsInAndThePageFollows)
{
    SetAgent(ACD_TYPE_EXTENDED, AS_IDLE);
    // The sign-in does not lead to a fixed state. With this setting it ends in unavailable, which
    // the status check after the reply and the second opening both rely on.
    test::Set("CallCenter.InitialState", AS_UNAVAILABLE);
    Open("CDlgACDStatusSelect");
    EXPECT_EQ(Labels(), QStringList({"Sign In", "Available", "Unavailable", "Wrap-Up", "Sign Out"}));
    EXPECT_EQ(SelectedLabel(), "Sign Out");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());

    // The long delay keeps the request unanswered, so that it can be seen pending; FinishRequests
    // then delivers the reply without waiting for the delay.
    test::Set(sim::REPLY_DELAY, 10000);
    Keys("Down");
    EXPECT_EQ(SelectedLabel(), "Sign In");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    Keys("F4");
    EXPECT_TRUE(sim::IsRequestPending("CallCenter.Status"));
    test::Do(sim::FinishRequests);
    EXPECT_EQ(ACD_GetAcdStatus(), AS_UNAVAILABLE);

    Open("CDlgACDStatusSelect");
    EXPECT_EQ(SelectedLabel(), "Unavailable");
}

// Each case opens the page with the agent in a state, chooses a row and saves.
TEST_F(AgentState, SavingAsksOnlyForTheChangeThatLeadsToTheChosenState)
{
    struct Case
    {
        int type;
        ACD_STATUS status;
        bool reasonCodes;
        const char* row;
        bool requested;
        bool reasonPage;
    };
    // Signing in asks for nothing when the agent is already signed in, whether available or in
    // wrap-up. With reason codes required, going from available to unavailable sends no request
    // yet but opens the reason page. That holds for the extended type alone: the host user type
    // requests the same change directly. Choosing the state the agent is already in requests
    // nothing.
    const Case cases[] = {
        {ACD_TYPE_EXTENDED, AS_AVAILABLE, false, "Sign In", false, false},
        {ACD_TYPE_EXTENDED, AS_WRAPUP, false, "Sign In", false, false},
        {ACD_TYPE_EXTENDED, AS_AVAILABLE, false, "Wrap-Up", true, false},
        {ACD_TYPE_EXTENDED, AS_AVAILABLE, true, "Unavailable", false, true},
        {ACD_TYPE_EXTENDED, AS_UNAVAILABLE, true, "Unavailable", false, false},
        {ACD_TYPE_HOST_USER, AS_AVAILABLE, true, "Unavailable", true, false},
        {ACD_TYPE_HOST_USER, AS_AVAILABLE, false, "Sign Out", true, false},
        {ACD_TYPE_HOST_USER, AS_IDLE, false, "Sign Out", false, false},
    };
    test::Set(sim::REPLY_DELAY, 10000);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " from state " + std::to_string(c.status));
        SetAgent(c.type, c.status, c.reasonCodes);
        Open("CDlgACDStatusSelect");
        Select(c.row);
        Keys("F4");
        EXPECT_EQ(sim::IsRequestPending("CallCenter.Status"), c.requested);
        EXPECT_EQ(Screen().window == "CDlgACDUnavailableReason", c.reasonPage);
        // The status page stays alive underneath only while the reason page is open; in the other
        // cases it is gone, whether or not a request went out.
        EXPECT_EQ(UIManager_GetPrivateDlg("CDlgACDStatusSelect") != nullptr, c.reasonPage)
            << "a save that was handled closes the page";
        // A request left pending here would make the next case see it as its own.
        sim::CancelRequests();
        Keys("Home");
    }
}

TEST_F(AgentState, ChangingTheTypeWhileOpenKeepsTheRowsAndRequestsNothingForTheirStates)
{
    SetAgent(ACD_TYPE_EXTENDED, AS_AVAILABLE);
    Open("CDlgACDStatusSelect");
    // The open page still has the Wrap-Up row of the extended type, which a host user page would
    // lack. Choosing it must end in a closed page without a request.
    test::Set("CallCenter.Type", ACD_TYPE_HOST_USER);
    test::Set(sim::REPLY_DELAY, 10000);
    Select("Wrap-Up");
    Keys("F4");
    EXPECT_FALSE(sim::IsRequestPending());
    EXPECT_EQ(Page(), "");
}

TEST_F(AgentState, ReportedStatesMoveTheSelectionOnlyToARowThatExistsAndOnlyOnTop)
{
    SetAgent(ACD_TYPE_HOST_USER, AS_WRAPUP);
    Open("CDlgACDStatusSelect");
    EXPECT_EQ(Labels(), QStringList({"Available", "Unavailable", "Sign Out"}));
    EXPECT_EQ(SelectedLabel(), "Available") << "no row stands for wrap-up";

    // The first state moves the selection to Unavailable. Wrap-up has no row for this type and 7
    // is no known state, so both must leave it there.
    for (const int state : {int{AS_UNAVAILABLE}, int{AS_WRAPUP}, 7}) {
        sim::PostMessage(ACD_MESSAGE_STATUS_CHANGE, 0, state);
        // That nothing moves cannot be waited for as a condition, so a fixed time is given to the
        // message. The change to Sign Out below can be polled.
        test::Wait(20);
        EXPECT_EQ(SelectedLabel(), "Unavailable") << state;
    }
    sim::PostMessage(ACD_MESSAGE_STATUS_CHANGE, 0, AS_IDLE);
    EXPECT_TRUE(test::WaitUntil([] { return SelectedLabel() == "Sign Out"; }));

    // Kept to prove that Cancel returns to the same page object and not to a new one, which would
    // have read its selection afresh.
    CBaseDialog* page = sim::TopPage();
    test::Do([] { BaseUI_OpenSubPage("disposition_code", nullptr, nullptr); });
    ASSERT_EQ(Page(), "CDlgACDDispositionCode");
    // This arrives while another page is on top, so the status page must ignore it and still show
    // Sign Out afterwards.
    sim::PostMessage(ACD_MESSAGE_STATUS_CHANGE, 0, AS_UNAVAILABLE);
    test::Wait(20);
    Keys("Cancel");
    ASSERT_EQ(sim::TopPage(), page);
    EXPECT_EQ(SelectedLabel(), "Sign Out");
}

TEST_F(AgentState, TheTextsOfTheStatesMapBothWays)
{
    EXPECT_EQ(ACDTypeToAction(AS_IDLE), "SignOut");
    EXPECT_EQ(ACDTypeToAction(AS_WRAPUP), "Wrap-Up");
    // A state without a text gives an empty one. In the other direction a text that is not known
    // gives AS_IDLE, and the comparison respects case, so "available" falls back as well.
    EXPECT_EQ(ACDTypeToAction(static_cast<ACD_STATUS>(4)), "");
    EXPECT_EQ(ACDActionToType("Unavailable"), AS_UNAVAILABLE);
    EXPECT_EQ(ACDActionToType("SignIn"), AS_IDLE);
    EXPECT_EQ(ACDActionToType("available"), AS_IDLE);
}
