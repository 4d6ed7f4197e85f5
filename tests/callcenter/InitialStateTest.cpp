/*
 * Checks the page that chooses the state an agent gets on signing in. It offers two choices while
 * the setting can hold any number, so the tests separate what is shown from what is stored.
 */
#include "platform/CallCenter.h"
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

using InitialState = test::PhoneTest;

} // namespace

// A save of the state shown stores nothing, since it changes nothing; one of the other state stores that one.
TEST_F(InitialState, EveryStoredValueButAvailableShowsAndSavesAsUnavailable)
{
    // Only 1 shows as Available. For a value such as -1 the page shows Unavailable, yet saving it
    // untouched keeps -1 rather than turning it into 2.
    for (const int stored : {1, 2, 0, 3, 4, -1}) {
        SCOPED_TRACE(stored);
        test::Set("CallCenter.InitialState", stored);
        Open("CDlgACDInitialState");
        EXPECT_EQ(Rows(), QStringList({stored == 1 ? "1.Login As=Available" : "1.Login As=Unavailable"}));
        EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
        Keys("F4");
        EXPECT_EQ(sim::Store().GetInt("CallCenter.InitialState"), stored);
        Open("CDlgACDInitialState");
        // Right flips the choice, so 1 becomes 2 and each of the other values becomes 1.
        Keys("Right F4");
        EXPECT_EQ(sim::Store().GetInt("CallCenter.InitialState"), stored == 1 ? 2 : 1);
    }
}

TEST_F(InitialState, AChoiceIsStoredAndAFailedWriteKeepsIt)
{
    Open("CDlgACDInitialState");
    Keys("Right");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    {
        // The guard ends with its block, so the second F4 saves the choice that the page has kept,
        // without choosing again.
        const test::FailingWrites failing("CallCenter");
        Keys("F4");
        EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
        Keys("OK");
    }
    EXPECT_EQ(Rows(), QStringList({"1.Login As=Unavailable"}));
    Keys("F4");
    EXPECT_EQ(Page(), "");
    Restart();
    EXPECT_EQ(ACD_GetInitStatus(), AS_UNAVAILABLE);
}
