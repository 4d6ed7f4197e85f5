/*
 * Changes the unlock PIN through its settings page and checks the messages, the focus and the
 * stored value. Since the PIN is kept as a hash, IsThePIN hashes a candidate and compares the
 * results instead of reading the PIN back. Enter fills the three rows by touch, F4 or SavePageData
 * saves, and Entries shows what is left in the fields.
 */
#include "platform/KeyGuard.h"
#include "platform/SubPage.h"
#include "platform/Users.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QLineEdit>

namespace {

class UnlockPIN : public test::PhoneTest
{
protected:
    static bool IsThePIN(const std::string& pin)
    {
        // The stored value goes in as the second argument, so the result can be compared with it
        // directly. A match means that the candidate is the PIN.
        return CommonUnits_EncryptedText(pin, keyGuard_GetUnlockPIN()) == keyGuard_GetUnlockPIN();
    }

    // Touches each of the three rows and types into it.
    static void Enter(const QString& current, const QString& next, const QString& confirmation)
    {
        const std::pair<int, QString> rows[] = {{87, current}, {133, next}, {179, confirmation}};
        for (const auto& [y, text] : rows) {
            Tap(350, y);
            Type(text);
        }
    }

    static QStringList Entries()
    {
        QStringList texts;
        for (const QLineEdit* edit : sim::TopPage()->findChildren<QLineEdit*>())
            texts << edit->text();
        return texts;
    }
};

} // namespace

TEST_F(UnlockPIN, IsChangedAfterTheCurrentPINAndKeptOnlyAsAHash)
{
    const test::LogCapture log;
    Keys("F4");
    Select("Advanced");
    Keys("OK");
    Select("Unlock PIN");
    Keys("OK");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    // Enters the current PIN 123, then 4567 twice.
    Keys("1 2 3 Down 4 5 6 7 Down 4 5 6 7");
    EXPECT_EQ(Rows(), QStringList({"1.Current PIN=***", "2.New PIN=****", "3.Confirm PIN=****"}));
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(IsThePIN("4567"));
    EXPECT_FALSE(IsThePIN("123"));

    Restart();
    EXPECT_TRUE(IsThePIN("4567"));
    const std::string file = test::SettingsFileText();
    // The prefix shows that a PBKDF2 hash was written; the next check makes sure that the new
    // digits are not in the file as well.
    EXPECT_NE(file.find("UnlockPIN=pbkdf2-sha256$"), std::string::npos);
    EXPECT_EQ(file.find("4567"), std::string::npos);
    EXPECT_FALSE(log.Contains("4567") || log.Contains("123"));
}

TEST_F(UnlockPIN, AWrongPINOrAMismatchChangesNothing)
{
    const test::WriteCounter writes;
    Open("CDlgUnlockPIN");
    struct Case
    {
        QString current, next, confirmation;
        QString message;
        QString focused;
    };
    // The first entry is wrong in two ways, and the current PIN is reported before the mismatch.
    // In the last one a trailing blank makes "99 " differ from "99", so PINs are compared
    // untrimmed.
    for (const Case& entry : {Case{"124", "1", "2", "Current PIN is incorrect!", "1.Current PIN"},
                              Case{"", "", "", "Current PIN is incorrect!", "1.Current PIN"},
                              Case{"123", "99", "99 ", "PINs don't match!", "2.New PIN"}}) {
        Enter(entry.current, entry.next, entry.confirmation);
        Keys("F4");
        EXPECT_EQ(Popup(), entry.message) << entry.current.toStdString();
        Keys("OK");
        EXPECT_EQ(SelectedLabel(), entry.focused);
    }
    EXPECT_EQ(Page(), "CDlgUnlockPIN");
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_TRUE(IsThePIN("123"));
}

// The check is the only proof of the PIN, so a save that is asked for without it makes the check itself.
TEST_F(UnlockPIN, NoSaveSkipsTheCheck)
{
    const test::WriteCounter writes;
    Open("CDlgUnlockPIN");
    Enter("999", "1", "1");
    // Calls the save directly, without the F4 key, and must still be refused for the wrong current
    // PIN.
    test::Do([] { EXPECT_FALSE(sim::TopPage()->SavePageData()); });
    EXPECT_EQ(Popup(), "Current PIN is incorrect!");
    Keys("OK");
    EXPECT_EQ(writes.Count(), 0);

    Enter("123", "", "");
    EXPECT_TRUE(sim::TopPage()->SavePageData());
    EXPECT_EQ(Entries(), QStringList({"", "", ""}));
    // An empty new PIN is accepted and stored as a hash of the empty text, which is not the same
    // as having no PIN stored.
    EXPECT_TRUE(IsThePIN(""));
    EXPECT_NE(keyGuard_GetUnlockPIN(), "");
}

TEST_F(UnlockPIN, AFirstPINCanBeSetWhenNoneIsStored)
{
    test::Set("UnlockPIN", "");
    Open("CDlgUnlockPIN");
    // The first Down skips the current PIN, which stays empty because there is none to prove.
    Keys("Down 2 4 6 8 Down 2 4 6 8 F4");
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(IsThePIN("2468"));
    EXPECT_FALSE(IsThePIN(""));
}

TEST_F(UnlockPIN, FieldsHoldFifteenCharactersAndAreClearedOnLeaving)
{
    Open("CDlgUnlockPIN");
    test::Do(
        [] { EXPECT_EQ(sim::TypeText("1234567890123456"), "the focused field holds at most 15 characters, not 16"); });
    // Text that is too long is refused as a whole, not cut to the first 15 characters.
    EXPECT_EQ(Entries().value(0), "");
    Type("123456789012345");
    EXPECT_EQ(Entries().value(0), "123456789012345");
    // Uninit alone has to empty the fields, since the page object still exists and could show them
    // again.
    test::Do([] { sim::TopPage()->Uninit(); });
    EXPECT_EQ(Entries(), QStringList({"", "", ""}));
}
