/*
 * Works the call waiting page by keys and touch, then compares what the screen shows with what the
 * settings store holds. Saved values are read from the store or after a restart, so text left on
 * the page cannot pass for a stored value. The failure cases hold an object that makes reads or
 * writes of the CallWaiting settings fail while it lives.
 */
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";

using CallWaiting = test::PhoneTest;

} // namespace

TEST_F(CallWaiting, IsReachedChangedAndSavedByKeys)
{
    Keys("F4");
    Select("Features");
    Keys("OK");
    Select("Call Waiting");
    Keys("OK");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Keys("Right Down Down 7 2 F4");
    EXPECT_EQ(Popup(), "Off Code could not be empty when On Code is set!");
    Keys("OK");
    EXPECT_EQ(SelectedLabel(), "4.Off Code");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());

    // F3 deletes the second 7, F2 changes the input method from digits to letters, and two presses
    // of 2 give b, so the code becomes 7b.
    Keys("7 7 F3 F2 2 2 F4"); // The b is still pending at Save.
    EXPECT_EQ(Page(), "");
    Restart();
    Open("CDlgCallWaiting");
    EXPECT_EQ(Rows(), QStringList({"1.Call Waiting=Off", "2.Play Tone=On", "3.On Code=72", "4.Off Code=7b"}));
}

TEST_F(CallWaiting, TouchChangesItAndLeavingStoresNothing)
{
    Open("CDlgCallWaiting");
    TapRow(1, SWITCH_OFF_X);
    EXPECT_EQ(Rows()[1], "2.Play Tone=Off");
    EXPECT_EQ(SelectedLabel(), "2.Play Tone");
    TapBack();
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::Store().GetInt("CallWaiting.PlayTone"), 1);

    Open("CDlgCallWaiting");
    TapRow(1, SWITCH_OFF_X);
    TapSoftkey(4);
    EXPECT_EQ(sim::Store().GetInt("CallWaiting.PlayTone"), 0);
}

TEST_F(CallWaiting, HiddenCodesAreNeitherCheckedNorCut)
{
    const std::string longCode(40, '7');
    test::Set("BSFTActive", 1);
    test::Set("CallWaiting.OnCode", longCode);
    Open("CDlgCallWaiting");
    // With BSFTActive set, the two code rows are gone, so saving must leave the 40-character code
    // alone.
    EXPECT_EQ(Rows().size(), 2);
    Keys("Left F4");
    EXPECT_EQ(sim::Store().GetInt("CallWaiting.Enabled"), 0);
    EXPECT_EQ(sim::Store().Get("CallWaiting.OnCode"), longCode);
}

TEST_F(CallWaiting, AFailedWriteKeepsThePageAndWhatWasEntered)
{
    Open("CDlgCallWaiting");
    const test::FailingWrites failing("CallWaiting");
    Keys("Right F4");
    EXPECT_EQ(Popup(), SAVE_FAILED);
    Keys("OK");
    EXPECT_EQ(Rows().value(0), "1.Call Waiting=Off");
}

TEST_F(CallWaiting, AFailedReadNeverLeadsToBlanksBeingStored)
{
    {
        const test::FailingReads failing("CallWaiting");
        Open("CDlgCallWaiting");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
    }
    // Counting starts after the failed load, so the zero below speaks for the F4 press alone.
    const test::WriteCounter writes;
    Keys("F4"); // reads instead of saving
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Rows().value(0), "1.Call Waiting=On");
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
}
