/*
 * Drives the call forwarding and do-not-disturb pages by keys and touches, then compares what the
 * screen shows with what the settings hold. Forward.PerLine and Dnd.PerLine choose between one
 * rule for the phone and one for each account. Scoped helpers make reads or writes fail until
 * their block ends, so it matters whether a page is opened, changed or saved inside that block or
 * after it. Restart separates what was stored from what was merely shown.
 */
#include "platform/Config.h"
#include "tests/support/PhoneTest.h"

#include <algorithm>

namespace {

using test::Set;

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";

std::string Stored(const std::string& key)
{
    return configParser_GetConfigString(key);
}

class Forwarding : public test::PhoneTest
{
protected:
    // Type replaces the text of the selected field, so a second Fill of the same field leaves
    // nothing of the first.
    static void Fill(const QString& label, const QString& text)
    {
        Select(label);
        Type(text);
    }

    // The first Down OK picks the second row of the line list, the second one the busy rule. Rows
    // are counted, not accounts: with Account2 inactive this ends up on Account3.
    static void OpenBusyRuleOfSecondLine()
    {
        Set("Forward.PerLine", 1);
        Open("CDlgCustomForward");
        Keys("Down OK Down OK");
    }

    // Sends no key, as a note goes away by itself. Callers assert the result, because the checks
    // that follow look at the page beneath.
    static bool WaitForNoteToEnd()
    {
        return test::WaitUntil([] { return Popup().isEmpty(); });
    }

    static void OpenFromIdle(const QString& entry)
    {
        Keys("Home F4");
        Select("Features");
        Keys("OK");
        Select(entry);
        Keys("OK");
    }
};

// The phone reads the rules of one of the two modes only, so a menu that offered the other one would lead to a page
// whose save has no effect.
TEST_F(Forwarding, TheFeatureMenuOffersThePagesOfTheModesInUse)
{
    const struct
    {
        int forwardPerLine;
        int dndPerLine;
        QStringList offered;
    } CASES[] = {
        {0, 0, {"Call Forward=", "DND="}},
        {1, 0, {"Custom Forward=", "DND="}},
        {0, 1, {"Call Forward=", "Custom DND="}},
        {1, 1, {"Custom Forward=", "Custom DND="}},
    };
    const QStringList pages = {"Call Forward=", "Custom Forward=", "DND=", "Custom DND="};
    for (const auto& [forwardPerLine, dndPerLine, offered] : CASES) {
        Set("Forward.PerLine", forwardPerLine);
        Set("Dnd.PerLine", dndPerLine);
        Keys("Home F4");
        Select("Features");
        Keys("OK");
        QStringList shown = Rows();
        // The menu has other rows too, so just the four in question are kept, in the order shown.
        // With 1 and 0 that leaves Custom Forward and DND.
        shown.erase(
            std::remove_if(shown.begin(), shown.end(), [&](const QString& row) { return !pages.contains(row); }),
            shown.end());
        EXPECT_EQ(shown, offered) << forwardPerLine << " " << dndPerLine;
    }
}

TEST_F(Forwarding, PhoneWideRuleSurvivesARestart)
{
    Open("CDlgCustomForwardOption");
    EXPECT_EQ(Screen().title, "Call Forward");
    Keys("Down Down OK");
    EXPECT_EQ(Screen().softkeys.first(), "Back");
    // Right turns the rule on, 4 2 fills in the target, and the last Right moves the ring time,
    // which reads 18s after the restart.
    Keys("Right Down 4 2 Down Right F4");
    EXPECT_EQ(Rows(), QStringList({"1.Always Forward=Off", "2.Busy Forward=Off", "3.No Answer Forward=On"}));

    Restart();
    Open("CDlgNoAnswerForward");
    EXPECT_EQ(Rows(), QStringList({"1.No Answer Forward=On", "2.Forward To=42", "3.After Ring Times=18s",
                                   "4.On Code=", "5.Off Code="}));
}

TEST_F(Forwarding, PagesAreReachedFromIdleChangedByTouchAndKeptOverARestart)
{
    OpenFromIdle("Call Forward");
    ASSERT_EQ(Page(), "CDlgCustomForwardOption");
    // TapRow counts rows from 0, while the labels on the screen count from 1.
    TapRow(0, 400);
    ASSERT_EQ(Page(), "CDlgAlwaysForward");
    TapRow(0, SWITCH_ON_X);
    TapRow(1, VALUE_X);
    Keys("4 2");
    // Softkeys count from 1, so this is F4, the save.
    TapSoftkey(4);
    EXPECT_EQ(Rows().value(0), "1.Always Forward=On");

    OpenFromIdle("FWD International");
    TapRow(0, VALUE_X);
    Tap(250, 206);
    Tap(512, 312);
    TapSoftkey(4);
    EXPECT_EQ(Page(), "");

    OpenFromIdle("DND");
    ASSERT_EQ(Page(), "CDlgDoNotDisturb");
    TapRow(0, SWITCH_ON_X);
    TapRow(1, VALUE_X);
    Keys("* 7 8");
    TapRow(2, VALUE_X);
    Keys("* 7 9");
    TapSoftkey(4);
    EXPECT_EQ(Page(), "");

    Restart();
    Open("CDlgAlwaysForward");
    EXPECT_EQ(Rows().mid(0, 2), QStringList({"1.Always Forward=On", "2.Forward To=42"}));
    Open("CDlgFWDInternational");
    EXPECT_EQ(Rows(), QStringList("1.FWD International=Disabled"));
    Open("CDlgDoNotDisturb");
    EXPECT_EQ(Rows(), QStringList({"1.Status=On", "2.On Code=*78", "3.Off Code=*79"}));
}

TEST_F(Forwarding, PerLinePagesAreChangedByTouchAndKeptOverARestart)
{
    Set("Forward.PerLine", 1);
    Set("Dnd.PerLine", 1);
    OpenFromIdle("Custom Forward");
    ASSERT_EQ(Page(), "CDlgCustomForward");
    TapRow(1, 400);
    EXPECT_EQ(Screen().title, "Forward Option");
    TapRow(1, 400);
    ASSERT_EQ(Page(), "CDlgBusyForward");
    TapRow(0, SWITCH_ON_X);
    TapRow(1, VALUE_X);
    Keys("7 7");
    TapSoftkey(4);
    EXPECT_EQ(Rows().value(1), "2.Busy Forward=On");
    // Back on the list of lines, Sales Desk counts as On because one of its rules is.
    TapSoftkey(1);
    EXPECT_EQ(Rows(), QStringList({"1.Alex Morgan=Off", "2.Sales Desk=On", "3.Support Desk=Off"}));

    OpenFromIdle("Custom DND");
    ASSERT_EQ(Page(), "CDlgDNDCustom");
    // The second softkey switches the lines together. The later change to the third line must
    // leave the other two On.
    TapSoftkey(2);
    EXPECT_EQ(Rows(), QStringList({"1.Alex Morgan=On", "2.Sales Desk=On", "3.Support Desk=On"}));
    TapRow(2, 400);
    ASSERT_EQ(Page(), "CDlgDoNotDisturb");
    TapRow(0, SWITCH_OFF_X);
    TapSoftkey(4);
    EXPECT_EQ(Rows(), QStringList({"1.Alex Morgan=On", "2.Sales Desk=On", "3.Support Desk=Off"}));

    Restart();
    Open("CDlgCustomForward");
    EXPECT_EQ(Rows().value(1), "2.Sales Desk=On");
    Open("CDlgDNDCustom");
    EXPECT_EQ(Rows(), QStringList({"1.Alex Morgan=On", "2.Sales Desk=On", "3.Support Desk=Off"}));
}

TEST_F(Forwarding, BadInputIsRefusedAtItsField)
{
    const struct
    {
        const char *target, *onCode, *offCode, *message, *field;
    } cases[] = {
        {"  ", "", "", "Forward to is invalid!", "2.Forward To"},
        {"42", "*72", "", "Off code can't be empty!", "5.Off Code"},
        {"42", "", "a&", "Off code is invalid!", "5.Off Code"},
        {"42", "a&", "b&", "On code is invalid!", "4.On Code"},
    };
    Open("CDlgNoAnswerForward");
    Keys("Right");
    // Counting starts after the page has opened, so it covers the refused saves.
    const test::WriteCounter writes;
    // The last case has two bad codes and expects the message for On Code, so that one is checked
    // before Off Code.
    for (const auto& input : cases) {
        Fill("Forward To", input.target);
        Fill("Off Code", input.offCode);
        Fill("On Code", input.onCode);
        // Moves the selection away from the three fields, so that finding it on the faulty one
        // afterwards is the work of the refused save.
        Select("After Ring Times");
        Keys("F4");
        EXPECT_EQ(Popup(), input.message);
        ASSERT_TRUE(WaitForNoteToEnd());
        EXPECT_EQ(SelectedLabel(), input.field);
    }
    EXPECT_EQ(writes.Count(), 0);
}

TEST_F(Forwarding, RingTimesWithoutAnEntryCanBeReplaced)
{
    Set("Forward.NoAnswer.RingTimes", 25);
    Open("CDlgNoAnswerForward");
    EXPECT_EQ(Rows().value(2), "3.After Ring Times=6s");
    // The stored 25 is not among the choices, so the page opened with 6s, and five steps to the
    // right end at 6s again. Although the screen shows what it opened with, F4 still replaces the
    // 25.
    Keys("Down Down Right Right Right Right Right F4");
    EXPECT_EQ(Stored("Forward.NoAnswer.RingTimes"), "6");
}

TEST_F(Forwarding, RuleOfALineShowsInBothListsDespiteGapsInTheAccounts)
{
    // With Account2 out of the list the second row belongs to Account3, and without a display name
    // it shows 1003. The rule has to be stored by account, not by row, hence the check of Account3
    // at the end.
    Set("Account2.Active", 0);
    Set("Account3.DisplayName", "");
    OpenBusyRuleOfSecondLine();
    Keys("Right Down 7 F4");
    EXPECT_EQ(Screen().title, "Forward Option");
    EXPECT_EQ(Rows().value(1), "2.Busy Forward=On");
    Keys("F1");
    EXPECT_EQ(Rows(), QStringList({"1.Alex Morgan=Off", "2.1003=On"}));
    EXPECT_EQ(Stored("Account3.Forward.Busy.Target"), "7");
}

TEST_F(Forwarding, AllLinesSucceedsOnlyWhenEveryLineIsWritten)
{
    OpenBusyRuleOfSecondLine();
    Keys("Right Down 7");
    {
        const test::FailingWrites failing("Account1.");
        Keys("F1 OK");
        EXPECT_EQ(Popup(), "Save Failed!");
        ASSERT_TRUE(WaitForNoteToEnd());
    }
    // A copy to all lines is one save: a line that fails leaves every line as it was.
    EXPECT_EQ(Page(), "CDlgBusyForward");
    EXPECT_EQ(Stored("Account3.Forward.Busy.Target"), "");

    // Reads of the forwarding rules of Account1 fail from here on and the copy still succeeds, so
    // it must not depend on the old rule of a line that it writes to.
    const test::FailingReads unreadable("Account1.Forward");
    Keys("F1 OK");
    EXPECT_EQ(Popup(), "Success Saved!");
    EXPECT_TRUE(test::WaitUntil([] { return Page() == "CDlgCustomForwardOption"; }));
    EXPECT_EQ(Stored("Account1.Forward.Busy.Target"), "7");
    EXPECT_EQ(Stored("Account3.Forward.Busy.Target"), "7");
}

// What the page shows goes to every line, also the fields that the user has left alone.
TEST_F(Forwarding, AllLinesCopiesEveryFieldOfThePage)
{
    Set("Account2.Forward.Busy.Target", "42");
    Set("Account2.Forward.Busy.OnCode", "*90");
    Set("Account2.Forward.Busy.OffCode", "*91");
    OpenBusyRuleOfSecondLine();
    // Right changes the switch alone. The 42 and *90 expected on the other lines were loaded from
    // Account2 and left untouched.
    Keys("Right F1 OK");
    EXPECT_EQ(Popup(), "Success Saved!");
    for (const std::string line : {"Account1", "Account3"}) {
        EXPECT_EQ(Stored(line + ".Forward.Busy.Enabled"), "1") << line;
        EXPECT_EQ(Stored(line + ".Forward.Busy.Target"), "42") << line;
        EXPECT_EQ(Stored(line + ".Forward.Busy.OnCode"), "*90") << line;
    }
}

TEST_F(Forwarding, AllLinesWritesNothingWhenDeclinedInvalidOrNeverLoaded)
{
    Set("Account1.Forward.Busy.Target", "7");
    {
        const test::FailingReads failing("Account2.Forward");
        Set("Forward.PerLine", 1);
        Open("CDlgCustomForward");
        EXPECT_EQ(Popup(), "Load Failed!"); // the list cannot show the second line's state
        Keys("OK Down OK");
        EXPECT_EQ(Popup(), "Load Failed!"); // nor the second line's rules
        Keys("OK Down OK");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK F1 OK"); // reads again instead
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
    }
    EXPECT_EQ(Stored("Account1.Forward.Busy.Target"), "7");
    // Reads work again, so this F1 loads the rule instead of copying it, and no note is left.
    Keys("F1 OK");
    EXPECT_EQ(Popup(), "");
    // Now the rule is on with an empty target. Declining the question writes nothing, and
    // accepting it below is refused by the input check.
    Keys("Right F1 Cancel");
    EXPECT_EQ(Popup(), "");
    Keys("F1 OK");
    EXPECT_EQ(Popup(), "Forward to is invalid!");
    Keys("Cancel");
    EXPECT_EQ(Stored("Account1.Forward.Busy.Target"), "7");
}

TEST_F(Forwarding, PagesWriteOnlyChangesAndReportAFailedWrite)
{
    // An Always rule that is switched on needs a target. Without this one the input check would
    // refuse the save before it reached a write.
    Set("Forward.Always.Target", "7");
    const test::FailingWrites failing;
    for (const char* page : {"CDlgAlwaysForward", "CDlgFWDInternational", "CDlgDoNotDisturb"}) {
        Open(page);
        // Nothing was changed, so nothing is written, and the failing writes go unnoticed.
        Keys("F4");
        EXPECT_EQ(Popup(), "") << page;
        Open(page);
        Keys("Right F4");
        EXPECT_EQ(Popup(), SAVE_FAILED) << page;
        ASSERT_TRUE(WaitForNoteToEnd());
        EXPECT_EQ(Page(), page);
    }
}

TEST_F(Forwarding, AFailedReadNeverLeadsToStoredDefaults)
{
    Set("Forward.Busy.Target", "7");
    Set("Dnd.OnCode", "*78");
    const struct
    {
        const char *page, *keys;
    } cases[] = {
        {"CDlgBusyForward", "Down 9"},
        {"CDlgNoAnswerForward", "Down 9"},
        {"CDlgFWDInternational", "Right"},
        {"CDlgDoNotDisturb", "Right"},
    };
    for (const auto& [page, keys] : cases) {
        {
            const test::FailingReads failing;
            Open(page);
            ExpectLoadToHaveFailed();
        }
        // Reads work again by now, but the page still holds no loaded values. A save that stored
        // them would put 9 in place of the 7, so it has to load first.
        Keys(keys);
        ExpectSaveToLoadWritingNothing();
        EXPECT_EQ(Page(), page);
        Keys("Home");
    }
    EXPECT_EQ(Stored("Forward.Busy.Target"), "7");
    EXPECT_EQ(Stored("Dnd.OnCode"), "*78");
}

TEST_F(Forwarding, InternationalForwardingCanBeDisabled)
{
    Open("CDlgFWDInternational");
    EXPECT_EQ(Rows(), QStringList("1.FWD International=Enabled"));
    Keys("Right F4");
    EXPECT_EQ(Stored("Forward.International.Enabled"), "0");
}

using DoNotDisturb = Forwarding;

TEST_F(DoNotDisturb, HostedPbxCodesAreHiddenUncheckedAndKept)
{
    // An ampersand is refused in a visible code, and 200 of them are long as well. Finding them
    // whole after the save shows that the hidden field was neither checked nor cut.
    const std::string code(200, '&');
    Set("BSFTActive", 1);
    Set("Dnd.OnCode", code);
    Open("CDlgDoNotDisturb");
    EXPECT_EQ(Rows(), QStringList("1.Status=Off"));
    Keys("Right F4");
    EXPECT_EQ(Stored("Dnd.Enabled"), "1");
    EXPECT_EQ(Stored("Dnd.OnCode"), code);
}

TEST_F(DoNotDisturb, ListSwitchesOneLineOrAll)
{
    Set("Account1.Dnd.OffCode", "*79");
    Open("CDlgDNDCustom");
    EXPECT_EQ(Screen().softkeys, QStringList({"Back", "All On", "", ""}));
    Keys("F2 Down OK Right F4");
    EXPECT_EQ(Rows(), QStringList({"1.Alex Morgan=On", "2.Sales Desk=Off", "3.Support Desk=On"}));
    // The softkey offers All Off with two of the three lines on; it said All On when none was.
    EXPECT_EQ(Screen().softkeys.value(1), "All Off");

    // Account1 cannot be read and is left out of the change, so its code survives. Account3 is
    // still switched off, unlike a forwarding copy to all lines, where one failure leaves the
    // lines as they were.
    const test::FailingReads failing("Account1.Dnd");
    Keys("F2");
    EXPECT_EQ(Popup(), SAVE_FAILED);
    EXPECT_EQ(Stored("Account1.Dnd.OffCode"), "*79");
    EXPECT_EQ(Stored("Account3.Dnd.Enabled"), "0");
}

TEST_F(DoNotDisturb, ListWithoutAccountsOffersOnlyBack)
{
    for (const char* key : {"Account1.Active", "Account2.Active", "Account3.Active"})
        Set(key, 0);
    Open("CDlgDNDCustom");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgDNDCustom");
    EXPECT_EQ(Screen().softkeys, QStringList({"Back", "", "", ""}));
}

} // namespace
