/*
 * Works the keypress sound page by keys and touch and compares its rows and popups with the stored
 * Sound.KeypressSound. One test saves Off by keys and, after a restart, On by touch; the other
 * lets loading and saving fail.
 */
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

using KeypressSound = test::PhoneTest;

} // namespace

TEST_F(KeypressSound, IsSwitchedAndSavedByKeysAndTouch)
{
    Keys("F4");
    Select("Basic");
    Keys("OK");
    Select("Sound");
    Keys("OK");
    Select("Keypress Sound");
    Keys("OK");
    EXPECT_EQ(Rows(), QStringList({"1.Keypress Sound=On"}));
    Keys("Left");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged()); // The test only compares.
    Keys("F4");
    Restart();
    Open("CDlgSoundGeneral");
    EXPECT_EQ(Rows(), QStringList({"1.Keypress Sound=Off"}));
    TapRow(0, SWITCH_ON_X); // "On"
    TapSoftkey(4);
    EXPECT_EQ(sim::Store().GetInt("Sound.KeypressSound"), 1);
}

TEST_F(KeypressSound, AFailedReadOrWriteStoresNothing)
{
    {
        // Ends with the block, so the F4 further down can load the page after all.
        const test::FailingReads failing("Sound");
        Open("CDlgSoundGeneral");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
    }
    const test::WriteCounter writes;
    Keys("Left F4"); // reads instead of saving
    EXPECT_EQ(Popup(), "");
    // The Left pressed before anything was loaded has no effect: the row shows the stored On.
    EXPECT_EQ(Rows(), QStringList({"1.Keypress Sound=On"}));
    Keys("Cancel");
    EXPECT_EQ(writes.Count(), 0);

    Open("CDlgSoundGeneral");
    const test::FailingWrites failing("Sound");
    Keys("Left F4");
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    // After the failed save the page stays open with the new choice, ready for another try.
    EXPECT_EQ(Rows(), QStringList({"1.Keypress Sound=Off"}));
}
