/*
 * Drives the reboot and factory reset pages by keys and touches, then checks the restart count,
 * the stored settings and the phone's files. Where restarts matter, the count is read before the
 * question is answered: it must stay the same after F1, which declines, and grow by one after F4,
 * which confirms. The reset option is followed through declining, restarting and failing reads.
 */
#include "platform/FileSystem.h"
#include "platform/SubPage.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/Shell.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"
#include "tests/support/TestLoop.h"

#include <QDir>
#include <QFile>

namespace {

// The big button of both pages.
constexpr int BUTTON_X = 534;
constexpr int BUTTON_Y = 232;

using Maintenance = test::PhoneTest;

} // namespace

TEST_F(Maintenance, RebootIsReachedByKeysAndAsksFirst)
{
    Keys("F4");
    Select("Advanced");
    Keys("OK");
    Select("Reboot");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgRebootPage");
    EXPECT_EQ(Screen().softkeys, QStringList({"Back", "", "", ""}));
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());

    const int reboots = sim::RebootCount();
    Keys("Down OK");
    EXPECT_EQ(Popup(), "Reboot the phone?");
    Keys("F1");
    // Gives a restart that was started in spite of the refusal time to show in the count.
    test::Wait(10);
    EXPECT_EQ(sim::RebootCount(), reboots);

    Tap(BUTTON_X, BUTTON_Y);
    Keys("F4");
    EXPECT_TRUE(test::WaitUntil([&] { return sim::RebootCount() == reboots + 1; }));
    EXPECT_EQ(Screen().window, "CDlgIdleScreen");
}

TEST_F(Maintenance, DecliningTheResetKeepsAChangedOptionOnly)
{
    Open("CDlgResetToFactory");
    EXPECT_EQ(Rows(), QStringList({"1.Reset Option=Full Reset"}));
    // The last softkey is empty; the option chosen here is stored when the question is declined.
    EXPECT_EQ(Screen().softkeys.value(3), "");
    Keys("Right");
    EXPECT_EQ(Rows(), QStringList({"1.Reset Option=Configuration Reset"}));

    const int reboots = sim::RebootCount();
    Tap(BUTTON_X, BUTTON_Y);
    EXPECT_EQ(Popup(), "Determined to restore the factory settings?");
    Keys("F1");
    EXPECT_EQ(sim::Store().GetInt("ResetToFactory.Option"), 1);

    // Counts only from here, after the first decline has stored option 1: a second decline with
    // nothing changed must write nothing.
    const test::WriteCounter writes("ResetToFactory");
    Tap(BUTTON_X, BUTTON_Y);
    Keys("F1");
    EXPECT_EQ(writes.Count(), 0);
    test::Wait(10);
    EXPECT_EQ(sim::RebootCount(), reboots);

    // A fresh start shows that the option was stored and not just remembered by the open page.
    Restart();
    Open("CDlgResetToFactory");
    EXPECT_EQ(Rows(), QStringList({"1.Reset Option=Configuration Reset"}));
}

TEST_F(Maintenance, EachResetClearsWhatItNamesAndRestarts)
{
    struct Case
    {
        // Null presses no key and leaves Full Reset, which the page shows after the services are
        // reset.
        const char* keys;
        bool settingsKept;
        bool dataKept;
    };
    const Case cases[] = {{"Right", false, true}, {"Right Right", true, false}, {nullptr, false, false}};
    for (const Case& reset : cases) {
        SCOPED_TRACE(reset.keys ? reset.keys : "full");
        test::ResetServices();
        test::Set("Bluetooth.Name", "Lobby Phone");
        const QString data = MapPhonePath("/data/notes.txt");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(data).path()));
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();

        const int reboots = sim::RebootCount();
        Open("CDlgResetToFactory");
        if (reset.keys)
            Keys(reset.keys);
        Tap(BUTTON_X, BUTTON_Y);
        Keys("F4");
        EXPECT_TRUE(test::WaitUntil([&] { return sim::RebootCount() == reboots + 1; }));
        // Where the settings are cleared, the name must no longer be the one set above.
        EXPECT_EQ(sim::Store().Get("Bluetooth.Name") == "Lobby Phone", reset.settingsKept);
        EXPECT_EQ(QFile::exists(data), reset.dataKept);
        EXPECT_EQ(MsgBox_GetPopupBoxCount(), 0);
    }
}

TEST_F(Maintenance, AnOptionThatCannotBeReadIsNeitherShownNorCompared)
{
    // Option 2 differs from the Full Reset shown when the read fails, so comparing the two would
    // report a change on an untouched page.
    test::Set("ResetToFactory.Option", 2);
    // Stays in force to the end of the test, so reads fail at the decline too.
    const test::FailingReads failing("ResetToFactory");
    Open("CDlgResetToFactory");
    EXPECT_EQ(Popup(), "Load Failed!");
    Keys("OK");
    EXPECT_EQ(Rows(), QStringList({"1.Reset Option=Full Reset"}));
    ASSERT_NE(sim::TopPage(), nullptr);
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());

    // Declining keeps a changed choice; when it cannot tell, it says that the choice is not kept.
    const test::WriteCounter writes("ResetToFactory");
    Keys("Right");
    Tap(BUTTON_X, BUTTON_Y);
    Keys("F1");
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    EXPECT_EQ(writes.Count(), 0);
}
