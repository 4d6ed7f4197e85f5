/*
 * Runs the call feature pages through the paths they share: reaching them by keys or touch,
 * saving, and failing to read or write. Tables list the pages with the keys to press and the rows
 * or stored values to expect. Further tests take up the rules of single pages, such as number
 * ranges and stored values that no entry represents. A save that succeeds closes the page, so an
 * empty page name serves as the sign of success throughout.
 */
#include "platform/Config.h"
#include "platform/KeyGuard.h"
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

using test::Set;

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";

// Reads the setting as text, so a test can tell an empty value from 0.
std::string Stored(const std::string& key)
{
    return configParser_GetConfigString(key);
}

class CallFeaturePages : public test::PhoneTest
{
protected:
    // Needs the idle screen on top, since the keys walk the menus from there. That is why the loop
    // using it ends each pass with Home.
    static void OpenFromIdle(const QString& entry)
    {
        Keys("F4");
        Select("Features");
        Keys("OK");
        Select(entry);
        Keys("OK");
    }

    // Replaces what the field held, so one open page can be filled again and again.
    static void Fill(const QString& label, const QString& text)
    {
        Select(label);
        Type(text);
    }

    static bool IsChanged() { return sim::TopPage()->IsStatusChanged(); }
};

} // namespace

TEST_F(CallFeaturePages, EachIsReachedFromIdleByKeysAndKeepsItsChangeOverARestart)
{
    const struct
    {
        const char *entry, *page, *keys;
        QStringList rows;
    } cases[] = {
        {"Auto Answer", "CDlgAutoAnswer", "Down Down Right F4", {"1.Line 1=Off", "2.Line 2=On", "3.Line 3=On"}},
        {"Auto Redial",
         "CDlgAutoRedial",
         "Right Down F3 F3 3 0 Down F3 5 F4",
         {"1.Auto Redial=On", "2.Redial Interval=30", "3.Redial Time=15"}},
        {"Keypad Lock",
         "CDlgKeyGuardLock",
         "Right Down Right F4",
         {"1.Keypad Lock Enable=Enabled", "2.Keypad Lock Type=Fun Key"}},
        // The b is still pending at Save.
        {"Hotline", "CDlgHotline", "1 2 F2 2 2 F4", {"1.Number=12b", "2.Hotline Delay 0-10(s)=4"}},
        {"Intercom",
         "CDlgIntercom",
         "Down Right Down Down Right F4",
         {"1.Intercom Allow=On", "2.Intercom Mute=On", "3.Intercom Tone=On", "4.Intercom Barge=On"}},
        {"Call Completion", "CDlgCallCompletion", "Right F4", {"1.Call Completion=On"}},
        {"General", "CDlgGeneral", "Right Down Right F4", {"1.Key As Send=Key *", "2.History Record=Off"}},
    };
    for (const auto& page : cases) {
        OpenFromIdle(page.entry);
        EXPECT_EQ(Page(), page.page);
        EXPECT_EQ(Screen().title, page.entry);
        EXPECT_FALSE(IsChanged()) << page.page;
        Keys(page.keys);
        EXPECT_EQ(Page(), "") << page.page << ": " << Popup().toStdString();
        Restart();
        Open(page.page);
        // Compares only as many rows as the table lists, because Auto Answer has 16 and the table
        // names three.
        EXPECT_EQ(Rows().mid(0, page.rows.size()), page.rows);
        Keys("Home");
    }
}

TEST_F(CallFeaturePages, TouchChangesAndSavesThem)
{
    Open("CDlgAutoAnswer");
    // Rows count from 0 and softkeys from 1: this is the third line, and key 4 below is Save.
    TapRow(2, SWITCH_ON_X);
    EXPECT_EQ(Rows()[2], "3.Line 3=On");
    TapSoftkey(4);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored("Account3.AutoAnswer.Enabled"), "1");

    Open("CDlgHotline");
    // The tap has to move the focus to the delay, or the keys that follow would edit the number in
    // the first row.
    TapRow(1, VALUE_X);
    EXPECT_EQ(SelectedLabel(), "2.Hotline Delay 0-10(s)");
    Keys("F3 9");
    TapSoftkey(4);
    EXPECT_EQ(Stored("Hotline.Delay"), "9");

    Open("CDlgIntercom");
    TapRow(0, SWITCH_OFF_X);
    TapSoftkey(4);
    EXPECT_EQ(Stored("Intercom.Allow"), "0");

    Open("CDlgGeneral");
    TapRow(0, VALUE_X);
    EXPECT_EQ(Popup(), "1.Key As Send");
    // These are plain screen positions: the first tap picks an entry in the opened box and the
    // second confirms it. They depend on the layout of the box, so a change to its size or entries
    // can break them.
    Tap(238, 275);
    Tap(512, 335);
    EXPECT_EQ(Rows().value(0), "1.Key As Send=Key *");
    TapSoftkey(4);
    EXPECT_EQ(Stored("General.KeyAsSend"), "2");

    Open("CDlgAutoRedial");
    TapRow(0, SWITCH_ON_X);
    TapRow(1, VALUE_X);
    Keys("F3 F3 3 0");
    TapSoftkey(4);
    EXPECT_EQ(Stored("AutoRedial.Enabled"), "1");
    EXPECT_EQ(Stored("AutoRedial.Interval"), "30");

    Open("CDlgKeyGuardLock");
    TapRow(0, VALUE_X);
    Tap(250, 252);
    Tap(512, 312);
    TapRow(1, VALUE_X);
    Tap(250, 229);
    Tap(512, 335);
    EXPECT_EQ(Rows(), QStringList({"1.Keypad Lock Enable=Enabled", "2.Keypad Lock Type=Fun Key"}));
    TapSoftkey(4);
    // Both choices made by touch have to arrive as the values behind the entries, with 1 standing
    // for Fun Key.
    EXPECT_EQ(Stored("KeyGuard.Enabled"), "1");
    EXPECT_EQ(Stored("KeyGuard.Type"), "1");

    Open("CDlgCallCompletion");
    TapRow(0, SWITCH_ON_X);
    TapSoftkey(4);
    EXPECT_EQ(Stored("CallCompletion.Enabled"), "1");
}

TEST_F(CallFeaturePages, AFailedWriteKeepsThePageAndWhatWasEntered)
{
    const struct
    {
        const char *page, *prefix, *keys, *firstRow;
    } cases[] = {
        {"CDlgAutoRedial", "AutoRedial", "Right F4", "1.Auto Redial=On"},
        {"CDlgKeyGuardLock", "KeyGuard", "Right F4", "1.Keypad Lock Enable=Enabled"},
        {"CDlgHotline", "Hotline", "4 2 F4", "1.Number=42"},
        {"CDlgIntercom", "Intercom", "Right F4", "1.Intercom Allow=Off"},
        {"CDlgCallCompletion", "CallCompletion", "Right F4", "1.Call Completion=On"},
        {"CDlgGeneral", "General", "Right F4", "1.Key As Send=Key *"},
    };
    for (const auto& page : cases) {
        Open(page.page);
        // Set up after the page has loaded and kept until the pass ends, so it fails the save and
        // nothing before it.
        const test::FailingWrites failing(page.prefix);
        Keys(page.keys);
        EXPECT_EQ(Popup(), SAVE_FAILED) << page.page;
        Keys("OK");
        EXPECT_EQ(Page(), page.page);
        EXPECT_EQ(Rows().value(0), page.firstRow);
        // A failed save must not take the entered values as the new stored state. If it did, the
        // page would count as unchanged and a second save would have nothing to write.
        EXPECT_TRUE(IsChanged()) << page.page;
        Keys("Home");
    }
}

TEST_F(CallFeaturePages, AFailedReadNeverLeadsToStoredDefaults)
{
    const struct
    {
        const char *page, *prefix;
    } cases[] = {
        {"CDlgAutoRedial", "AutoRedial"},         {"CDlgHotline", "Hotline"}, {"CDlgIntercom", "Intercom"},
        {"CDlgCallCompletion", "CallCompletion"}, {"CDlgGeneral", "General"},
    };
    for (const auto& page : cases) {
        {
            // Only the opening happens under the failure. Once the block ends reads work again, so
            // the next save could write the defaults on screen over good settings if the page did
            // not remember its failed load.
            const test::FailingReads failing(page.prefix);
            Open(page.page);
            ExpectLoadToHaveFailed();
        }
        // The defaults shown after a failed load are no change made by the user.
        EXPECT_FALSE(IsChanged()) << page.page;
        ExpectSaveToLoadWritingNothing();
        EXPECT_EQ(Page(), page.page);
        Keys("Home");
    }
}

TEST_F(CallFeaturePages, AutoRedialChecksItsNumbersOnlyAsFarAsTheSwitchAsks)
{
    // With the switch on, text that is no number is called invalid and a number outside 1 to 300
    // gets the range message. With it off, the first check is dropped: "x" gets the range message
    // as 0 does. The interval comes first, so with 0 in both fields only the interval is reported.
    const struct
    {
        bool on;
        const char *interval, *times, *message, *field;
    } cases[] = {
        {true, " ", "5", "Redial Interval is invalid!", "2.Redial Interval"},
        {true, "301", "5", "Redial Interval should be 1-300!", "2.Redial Interval"},
        {true, "0", "0", "Redial Interval should be 1-300!", "2.Redial Interval"},
        {true, "5", "", "Redial Time is invalid!", "3.Redial Time"},
        {true, "5", "a1", "Redial Time is invalid!", "3.Redial Time"},
        {false, "0", "5", "Redial Interval should be 1-300!", "2.Redial Interval"},
        {false, "x", "", "Redial Interval should be 1-300!", "2.Redial Interval"},
        {false, "5", "301", "Redial Time should be 1-300!", "3.Redial Time"},
    };
    Open("CDlgAutoRedial");
    const test::WriteCounter writes;
    for (const auto& input : cases) {
        Select("Auto Redial");
        // Right flips the switch, so it is pressed only when the switch differs from what the case
        // wants. The page stays open between the cases and keeps the last position.
        if ((Rows().first() == "1.Auto Redial=On") != input.on)
            Keys("Right");
        Fill("Redial Interval", input.interval);
        Fill("Redial Time", input.times);
        Keys("F4");
        EXPECT_EQ(Popup(), input.message) << input.interval << " " << input.times;
        // The message goes away by itself; the selection is read after that, when it must be on
        // the field at fault.
        ASSERT_TRUE(test::WaitUntil([] { return Popup().isEmpty(); }));
        EXPECT_EQ(SelectedLabel(), input.field);
    }
    EXPECT_EQ(writes.Count(), 0);

    // Both ends of the range, 1 and 300, are accepted.
    Fill("Redial Interval", "1");
    Fill("Redial Time", "300");
    // Two steps up lead from Redial Time to the switch. The last case left it off, so Right turns
    // it on and the stricter checks apply to this save.
    Keys("Up Up Right F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored("AutoRedial.Interval"), "1");
    EXPECT_EQ(Stored("AutoRedial.Times"), "300");

    Open("CDlgAutoRedial");
    // The save above stored the switch as on, so this turns it off. Empty fields then pass, and
    // the interval is stored as 0, a number that would be refused if typed.
    Keys("Right");
    Fill("Redial Interval", "");
    Fill("Redial Time", "");
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored("AutoRedial.Enabled"), "0");
    EXPECT_EQ(Stored("AutoRedial.Interval"), "0");
}

TEST_F(CallFeaturePages, KeypadLockSetsBothValuesOnEverySaveThatChangesOne)
{
    Set("KeyGuard.Enabled", 1);
    Set("KeyGuard.Type", KEY_GUARD_FUNCTION_KEYS);
    Open("CDlgKeyGuardLock");
    EXPECT_EQ(Rows(), QStringList({"1.Keypad Lock Enable=Enabled", "2.Keypad Lock Type=Fun Key"}));
    const test::WriteCounter writes("KeyGuard");
    Keys("F4");
    EXPECT_EQ(Page(), "");
    // Saving an unchanged page still closes it but writes nothing, so the counter stands at 0 when
    // the real change follows.
    EXPECT_EQ(writes.Count(), 0);
    Open("CDlgKeyGuardLock");
    // Only the type is changed, from 1 to 2. The enabled flag is expected to keep its 1 through
    // the same write.
    Keys("Down Right F4");
    EXPECT_EQ(Page(), "");
    // Both land in one write.
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_EQ(Stored("KeyGuard.Enabled"), "1");
    EXPECT_EQ(Stored("KeyGuard.Type"), "2");
}

TEST_F(CallFeaturePages, KeypadLockLeavesATypeWithoutAnEntryAlone)
{
    // No entry stands for 7, so the row shows an empty value. Saving a change of the other row
    // must leave 7 in place instead of replacing it with the value of some entry.
    Set("KeyGuard.Type", 7);
    Open("CDlgKeyGuardLock");
    EXPECT_EQ(Rows().value(1), "2.Keypad Lock Type=");
    EXPECT_FALSE(IsChanged());
    Keys("Right F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored("KeyGuard.Enabled"), "1");
    EXPECT_EQ(Stored("KeyGuard.Type"), "7");
}

TEST_F(CallFeaturePages, HotlineWritesBackAStoredNumberThatTheUserLeftAlone)
{
    // This makes 34 characters, of which the field shows the first 29. If the save took the text
    // from the field, the last five would be lost.
    const std::string longNumber = std::string(29, '1') + "23456";
    const struct
    {
        std::string stored;
        QString shown;
        std::string saved;
    } cases[] = {
        {longNumber, QString(29, '1'), longNumber},
        {"  42 ", "  42 ", "  42 "},
        {"Zürich", "Zürich", "Zürich"},
    };
    for (const auto& number : cases) {
        Set("Hotline.Number", number.stored);
        Open("CDlgHotline");
        EXPECT_EQ(Rows().value(0), "1.Number=" + number.shown);
        EXPECT_FALSE(IsChanged());
        Keys("F4");
        EXPECT_EQ(Page(), "");
        EXPECT_EQ(Stored("Hotline.Number"), number.saved);
    }
    Open("CDlgHotline");
    // The same kind of spaces that survive in an untouched number are trimmed once the user has
    // typed the number.
    Type(" 7 ");
    Keys("F4");
    EXPECT_EQ(Stored("Hotline.Number"), "7");
}

TEST_F(CallFeaturePages, HotlineChecksItsDelay)
{
    // The number 11 is well formed but too large. A minus sign is not accepted as part of a
    // number, so -1 is called invalid rather than out of range.
    const struct
    {
        const char *delay, *message;
    } cases[] = {
        {"11", "Hotline delay should be 0-10!"},
        {"1a", "Hotline delay is invalid!"},
        {"-1", "Hotline delay is invalid!"},
    };
    Open("CDlgHotline");
    for (const auto& input : cases) {
        Fill("Hotline Delay 0-10(s)", input.delay);
        Keys("F4");
        EXPECT_EQ(Popup(), input.message) << input.delay;
        ASSERT_TRUE(test::WaitUntil([] { return Popup().isEmpty(); }));
        EXPECT_EQ(SelectedLabel(), "2.Hotline Delay 0-10(s)");
    }
    // The upper limit passes, and so does an empty delay. The page is opened for each, since a
    // successful save closes it. The empty one comes last and is what the final check finds stored
    // as 0.
    for (const char* delay : {"10", ""}) {
        Open("CDlgHotline");
        Fill("Hotline Delay 0-10(s)", delay);
        Keys("F4");
        EXPECT_EQ(Page(), "") << delay;
    }
    EXPECT_EQ(Stored("Hotline.Delay"), "0");
}

TEST_F(CallFeaturePages, HotlineChangeTestOnlyCompares)
{
    Open("CDlgHotline");
    Keys("5");
    EXPECT_TRUE(IsChanged());
    // Asked twice on purpose: the test for changes must not take over the current input as its new
    // basis, or the second answer would be false.
    EXPECT_TRUE(IsChanged());
    // Deleting the only digit restores the empty number that was loaded, so the page counts as
    // unchanged again.
    Keys("F3");
    EXPECT_FALSE(IsChanged());
}

TEST_F(CallFeaturePages, IntercomChangeTestFollowsTheSwitches)
{
    Open("CDlgIntercom");
    Select("Intercom Barge");
    Keys("Right");
    EXPECT_TRUE(IsChanged());
    // Flipping the switch back brings it to its loaded state. The page compares values and does
    // not remember that something was touched, so the save below writes nothing.
    Keys("Right");
    EXPECT_FALSE(IsChanged());
    const test::WriteCounter writes("Intercom");
    Keys("F4");
    EXPECT_EQ(writes.Count(), 0);
}

TEST_F(CallFeaturePages, GeneralShowsAKeyWithoutAnEntryAsDisabled)
{
    // No entry stands for 5. The row falls back to Disabled without counting as changed, and Right
    // moves on from there to the entry stored as 1. The second opening starts at that entry, so
    // one more step gives Key *, stored as 2.
    Set("General.KeyAsSend", 5);
    Open("CDlgGeneral");
    EXPECT_EQ(Rows().value(0), "1.Key As Send=Disabled");
    EXPECT_FALSE(IsChanged());
    Keys("Right");
    EXPECT_TRUE(IsChanged());
    Keys("F4");
    EXPECT_EQ(Stored("General.KeyAsSend"), "1");

    Open("CDlgGeneral");
    Keys("Right");
    EXPECT_EQ(Rows().value(0), "1.Key As Send=Key *");
    Keys("F4");
    EXPECT_EQ(Stored("General.KeyAsSend"), "2");
}
