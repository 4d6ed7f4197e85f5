/*
 * Exercises the pages that list call centre codes: dispositions, escalation targets and reasons
 * for being unavailable. Each starts with a row for typing a code, followed by rows that carry a
 * stored value. What is sent comes from the selected row, and the tests read it back from a popup,
 * the log or the simulator's store.
 */
#include "platform/CallCenter.h"
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

using CodeList = test::PhoneTest;

// The call id reaches the page as a pointer. The lambda's own copy is const, so a local variable
// supplies an address that can be written through and that lives until the page has been opened.
void OpenWithCall(const char* page, int callId)
{
    test::Do([=] {
        int call = callId;
        BaseUI_OpenSubPage(page, &call, nullptr);
    });
}

} // namespace

TEST_F(CodeList, ARowSendsItsValueAndTheEntryRowWhatWasTyped)
{
    const test::LogCapture log;
    OpenWithCall("disposition_code", 7);
    EXPECT_EQ(Rows(), QStringList({"1.Enter Code=", "2.Sale closed=11", "3.Call back later=12", "4.Wrong number=13"}));
    Select("Call back later");
    Keys("F4");
    EXPECT_EQ(Popup(), "Disposition Code: 12");
    // The 7 handed over at opening must come out here. A page opened without a call, as the
    // escalation below, reports -1 instead.
    EXPECT_TRUE(log.Contains("Disposition Code \"12\" for call 7"));
    EXPECT_EQ(Screen().window, "CDlgIdleScreen") << "the window closes after sending";
    Keys("OK");

    Open("CDlgACDEscalateTo");
    Keys("2 0 0 9 OK"); // The OK key sends, and commits the pending character first.
    EXPECT_EQ(Popup(), "Emergency Escalation: 2009");
    EXPECT_TRUE(log.Contains("for call -1"));
}

TEST_F(CodeList, EntriesWithoutTitleGetNoRowAndTheOthersStayAligned)
{
    // Entries count from 1, so this removes "Call back later". "Wrong number" moves up to row 3
    // and must still send its own 13, not the 12 of the entry that lost its row.
    test::Set("CallCenter.DispositionCodes.2.Text", "");
    const test::LogCapture log;
    Open("CDlgACDDispositionCode");
    EXPECT_EQ(Rows(), QStringList({"1.Enter Code=", "2.Sale closed=11", "3.Wrong number=13"}));
    Select("Wrong number");
    Keys("F4");
    EXPECT_TRUE(log.Contains("Disposition Code \"13\""));
}

TEST_F(CodeList, EscalationOffersTheInputKeysOnTheEntryRowAlone)
{
    Open("CDlgACDEscalateTo");
    EXPECT_EQ(Screen().softkeys, QStringList({"Exit", "123", "Delete", "OK"}));
    Keys("Down");
    EXPECT_EQ(SelectedLabel(), "2.Jordan Lee");
    EXPECT_EQ(Screen().softkeys, QStringList({"Exit", "OK", "", ""}));
    Open("CDlgACDDispositionCode");
    Keys("Down"); // The keys stay, with no titles while no field has the focus.
    EXPECT_EQ(Screen().softkeys, QStringList({"Exit", "", "", "OK"}));
}

TEST_F(CodeList, CancelLeavesWithoutSending)
{
    // Without the delay a request sent by mistake could already be answered, and the check for a
    // pending one would miss it.
    test::Set(sim::REPLY_DELAY, 10000);
    Open("CDlgACDDispositionCode");
    Keys("Cancel");
    EXPECT_EQ(Screen().window, "CDlgSubMenu");
    EXPECT_FALSE(sim::IsRequestPending());
}

TEST_F(CodeList, AReasonIsSentWithTheRequestToBecomeUnavailable)
{
    test::Set("CallCenter.State", AS_AVAILABLE);
    Open("CDlgACDUnavailableReason");
    EXPECT_EQ(Rows(), QStringList({"1.Enter Code=", "2.Lunch=100", "3.Meeting=200", "4.Training=300"}))
        << "in the order of the codes";
    Select("Meeting");
    Keys("F4");
    EXPECT_EQ(Screen().window, "CDlgSubMenu");
    EXPECT_EQ(ACD_GetAcdStatus(), AS_UNAVAILABLE);
    EXPECT_EQ(sim::Store().Get("CallCenter.Reason"), "200");

    // The first half left the agent unavailable, so the state is set back to make the second
    // change visible.
    test::Set("CallCenter.State", AS_AVAILABLE);
    Open("CDlgACDUnavailableReason");
    Keys("F4"); // An empty code is sent as it is.
    EXPECT_EQ(ACD_GetAcdStatus(), AS_UNAVAILABLE);
    EXPECT_EQ(sim::Store().Get("CallCenter.Reason"), "");
}

TEST_F(CodeList, ReopeningRebuildsTheRowsAndKeepsWhatWasTyped)
{
    Open("CDlgACDUnavailableReason");
    Keys("4 2");
    // The first stored reason is Meeting, though the page sorts it second by its code, so a count
    // of 1 leaves that row alone.
    test::Set("CallCenter.Reasons.Count", 1);
    // Init runs again on the page that is already open: the old rows must go instead of being
    // added to, while the 42 in the entry row survives.
    test::Do([] { sim::TopPage()->Init(); });
    EXPECT_EQ(Rows(), QStringList({"1.Enter Code=42", "2.Meeting=200"}));
}
