/*
 * Types on phone keys into the fields of a shown dialog and checks multi-tap input: repeated
 * presses cycle a pending character, which is committed later. A test first gives a field its list
 * of input methods with qInstallIME, then sends keys to whichever widget has the focus. Results
 * are read as the committed text with the pending character in brackets, so "pe  [a]" means that a
 * is not yet part of the text. The Hebrew settings have to be in place before a list is installed.
 */
#include "UICommon/InputMethod/InputMethod.h"

#include "UICommon/InputMethod/IMEManager.h"
#include "platform/Config.h"
#include "platform/SoftKeyBar.h"
#include "tests/support/TestLoop.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Remembers the uncommitted input that it was last told to show.
class Edit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    // The text with the pending character in brackets.
    std::string Shown() const
    {
        // The insertion changes the copy that text() returns, not the field. With "ad", the cursor
        // at 1 and g pending, this gives "a[g]d".
        return text().insert(cursorPosition(), m_preedit.isEmpty() ? "" : '[' + m_preedit + ']').toStdString();
    }

protected:
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        // Stored before the base class runs, because a commit there can emit textChanged and a
        // slot may already read Shown(). The base class must still get the event, or committed
        // text would not reach the field.
        m_preedit = event->preeditString();
        QLineEdit::inputMethodEvent(event);
    }

private:
    QString m_preedit;
};

class InputMethodTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetHebrew(true, false);
        m_dialog.show();
        m_edit->setFocus();
        m_dialog.activateWindow();
        // hasFocus() is true only once the window is active, and that comes through the event
        // loop.
        ASSERT_TRUE(test::WaitUntil([this] { return m_edit->hasFocus(); }));
    }

    static void SetHebrew(bool enabled, bool everywhere)
    {
        ASSERT_TRUE(configParser_SetConfigString("EnableHebrew", enabled ? "1" : "0"));
        ASSERT_TRUE(configParser_SetConfigString("InstallHebrewForAllEdit", everywhere ? "1" : "0"));
    }

    // Keys go to the focused widget, but the result is that of m_edit. Tests that type into
    // m_textEdit ignore it and read qReturnEdit() instead.
    std::string Type(const char* keys)
    {
        QTest::keyClicks(m_dialog.focusWidget(), keys);
        return m_edit->Shown();
    }

    std::string Press(Qt::Key key)
    {
        QTest::keyClick(m_dialog.focusWidget(), key);
        return m_edit->Shown();
    }

    std::string Delete()
    {
        qOnBackspaceClicked(&m_dialog);
        return m_edit->Shown();
    }

    // Declared before the edits, which take it as their parent. It deletes them at the end, and a
    // test may delete one earlier, since a destroyed child leaves its parent.
    QDialog m_dialog;
    Edit* m_edit = new Edit(&m_dialog);
    QTextEdit* m_textEdit = new QTextEdit(&m_dialog);
};

TEST_F(InputMethodTest, AKeyCyclesUntilAnotherKeyCommitsIt)
{
    qInstallIME(m_edit, "abc");
    for (const char* expected : {"[p]", "[q]", "[r]", "[s]", "[p]"})
        EXPECT_EQ(Type("7"), expected);
    // The first 3 commits p and starts d, and the second turns d into e. A space is committed at
    // once, so 00 below gives two spaces.
    EXPECT_EQ(Type("33"), "p[e]");
    EXPECT_EQ(Type("00"), "pe  ");
    EXPECT_EQ(Type("2"), "pe  [a]");
    EXPECT_EQ(qReturnEdit(m_edit), "pe  a");
    // Reading the field committed the a, so the same key starts a new character and does not go on
    // to b.
    EXPECT_EQ(Type("2"), "pe  a[a]");
}

TEST_F(InputMethodTest, APauseAfterTheLastPressCommits)
{
    qInstallIME(m_edit, "abc");
    QElapsedTimer sincePress;
    // Started before the key press, so the time measured cannot come out shorter than the pause
    // itself.
    sincePress.start();
    Type("2");
    EXPECT_TRUE(qIsPreedit(m_edit));
    ASSERT_TRUE(test::WaitUntil([this] { return m_edit->Shown() == "a"; }));
    EXPECT_GE(sincePress.elapsed(), 799);
    EXPECT_FALSE(qIsPreedit(m_edit));
    EXPECT_FALSE(InputPreeditContent(m_edit));
    EXPECT_EQ(Type("2"), "a[a]");
}

TEST_F(InputMethodTest, OtherKeysCommitAndAreSwallowedThenArrowsMoveTheCursor)
{
    qInstallIME(m_edit, "abc");
    int returns = 0;
    QObject::connect(m_edit, &QLineEdit::returnPressed, [&returns] { ++returns; });
    Type("2");
    EXPECT_EQ(Press(Qt::Key_Return), "a");
    EXPECT_EQ(returns, 0);
    Press(Qt::Key_Return);
    EXPECT_EQ(returns, 1);

    // The first Left only commits d, and the second moves the cursor in front of it; so g appears
    // between a and d. The two Rights work the same way and leave the cursor at the end for j.
    Type("3");
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(Type("4"), "a[g]d");
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_EQ(Type("5"), "agd[j]");
}

TEST_F(InputMethodTest, DeleteDropsThePendingCharacterOrElseTheLastOne)
{
    qInstallIME(m_edit, "abc");
    Type("233");
    // The pending e is dropped whole; it does not step back to d.
    EXPECT_EQ(Delete(), "a");
    EXPECT_EQ(Type("3"), "a[d]");
    Press(Qt::Key_Right);
    ASSERT_TRUE(qIsPreedit(m_edit));
    EXPECT_EQ(Delete(), "a");
    EXPECT_EQ(Delete(), "");
}

TEST_F(InputMethodTest, AFieldTakesItsLastCharacterAndNoMore)
{
    qInstallIME(m_edit, "abc");
    m_edit->setMaxLength(3);
    EXPECT_EQ(Type("234"), "ad[g]");
    // The first 5 commits g and fills the field at 3 characters; the other keys then add nothing.
    EXPECT_EQ(Type("5505"), "adg");
    Delete();
    EXPECT_EQ(Type("5"), "ad[j]");
}

TEST_F(InputMethodTest, LosingFocusKeepsThePendingCharacterOnce)
{
    qInstallIME(m_edit, "abc");
    Type("22");
    m_textEdit->setFocus();
    EXPECT_EQ(m_edit->Shown(), "b");
    // Reading after the focus has gone must not commit again, which would give "bb".
    EXPECT_EQ(qReturnEdit(m_edit), "b");
}

TEST_F(InputMethodTest, NamesAreCapitalisedUntilTheInputMethodChanges)
{
    qInstallIME(m_edit, "Abc,abc,123");
    // The pending e is still small and becomes a capital when it is committed: the next result
    // holds "Ed". Under abc the later a stays small.
    EXPECT_EQ(Type("5666033"), "Jo [e]");
    qShift2NextIME(m_edit);
    EXPECT_EQ(Type("302"), "Jo Ed [a]");
    qSetCurrentIME(m_edit, "123");
    EXPECT_EQ(Type("22"), "Jo Ed a22");

    qSetNameFormat(m_edit, true);
    m_edit->setText("jOHN SMITH");
    m_edit->setCursorPosition(4);
    // Name format recases the whole text, not just what is typed: "jOHN SMITH" becomes "John
    // Smith" around the new digits.
    EXPECT_EQ(Type("12"), "John12 Smith");
}

TEST_F(InputMethodTest, InputMethodsCycleInTheOrderOfTheirList)
{
    qInstallIME(m_edit, "123_Dial,unknown,abc,ABC");
    // A second installation adds to the list, and the unknown name was left out, so the order is
    // 123_Dial, abc, ABC, 2aB. Choosing 123_IP, which is not in it, changes nothing.
    qInstallIME(m_edit, "2aB");
    qSetCurrentIME(m_edit, "123_IP");
    EXPECT_STREQ(qGetCurrentIMEName(m_edit).c_str(), "123_Dial");
    EXPECT_STREQ(qGetCurrentIMETitle(m_edit).c_str(), "123");
    for (const char* title : {"abc", "ABC", "2aB", "123", "abc"})
        EXPECT_STREQ(qShift2NextIME(m_edit).c_str(), title);
    // Lists the other methods, starting after the current abc and wrapping round, each with a
    // space in front.
    EXPECT_STREQ(qGetAllIMEName(m_edit).c_str(), " ABC 2aB 123");

    EXPECT_EQ(qGetIMEFirstChar("abc", Qt::Key_2), "a");
    EXPECT_EQ(qGetIMEFirstChar("abc", Qt::Key_A), "");
    EXPECT_EQ(qGetIMEFirstChar("unknown", Qt::Key_2), "");
}

TEST_F(InputMethodTest, EveryButtonSwitchesButOnlyTheInputMethodSoftkeyIsRetitled)
{
    qInstallIME(m_edit, "123,abc,ABC");
    qSoftButton button;
    button.SetTitle("Back");
    qOnIMEButtonClicked(&m_dialog, &button);
    EXPECT_EQ(button.GetTitle(), "Back");
    button.SetAction("IME");
    qOnIMEButtonClicked(&m_dialog, &button);
    // The first button did switch, from 123 to abc, though its title stayed; hence the second
    // reaches ABC.
    EXPECT_EQ(button.GetTitle(), "ABC");
}

TEST_F(InputMethodTest, HebrewIsInstalledOnlyWhereItIsAllowed)
{
    const struct
    {
        bool enabled;
        bool everywhere;
        const char* list;
        const char* first;
    } cases[] = {
        {true, true, "Hebrew,abc", "?`06Hebrew"},
        {true, false, "Hebrew,abc", "abc"},
        {true, false, "Hebrew,2aB,123,abc,ABC", "?`06Hebrew"},
        {false, true, "Hebrew,2aB,123,abc,ABC", "2aB"},
    };
    // With Hebrew enabled but not everywhere, the short list loses it and the long one keeps it;
    // when it is disabled, the long list loses it too. Each case needs a new field, because
    // installing adds to an existing list.
    for (const auto& [enabled, everywhere, list, first] : cases) {
        SetHebrew(enabled, everywhere);
        QLineEdit edit;
        qInstallIME(&edit, list);
        EXPECT_STREQ(qGetCurrentIMETitle(&edit).c_str(), first) << list;
    }
}

TEST_F(InputMethodTest, AFieldReadsRightToLeftWhileItHoldsHebrew)
{
    qInstallIME(m_edit, "Hebrew,2aB,123,abc,ABC");
    EXPECT_EQ(Type("33"), "[ב]");
    // The pending letter alone already turns the direction, before anything is committed.
    EXPECT_TRUE(m_edit->isRightToLeft());
    EXPECT_EQ(qReturnEdit(m_edit), "ב");
    EXPECT_TRUE(m_edit->isRightToLeft());
    Delete();
    EXPECT_FALSE(m_edit->isRightToLeft());
}

TEST_F(InputMethodTest, MultiLineEditsHaveALimitCapitalsAndDirection)
{
    qInstallIME(m_textEdit, "Abc");
    m_textEdit->setFocus();
    EXPECT_EQ(qGetQTextEditMaxLength(m_textEdit), 200);
    EXPECT_TRUE(qSetQTextEditMaxLength(m_textEdit, 4));
    Type("230456");
    // The fourth character, g, is committed as a capital after the space, and 5 and 6 no longer
    // fit. Deleting that space below puts the G inside a word, so it becomes small.
    EXPECT_EQ(qReturnEdit(m_textEdit), "Ad G");
    Press(Qt::Key_Left);
    Delete();
    EXPECT_EQ(qReturnEdit(m_textEdit), "Adg");

    m_textEdit->setPlainText("שלום");
    EXPECT_EQ(m_textEdit->alignment(), Qt::AlignRight);
}

TEST_F(InputMethodTest, WithoutAnInputMethodKeysReachTheWidget)
{
    EXPECT_EQ(qGetQTextEditMaxLength(m_edit), -1);
    EXPECT_EQ(qReturnEdit(nullptr), "");
    // A list of unknown names installs nothing, so 22 arrives as plain digits.
    qInstallIME(m_edit, "unknown");
    EXPECT_STREQ(qShift2NextIME(m_edit).c_str(), "");
    EXPECT_EQ(Type("22"), "22");

    qInstallIME(m_edit, "abc");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier);
    EXPECT_TRUE(qPassEventToEdit(m_edit, &press));
    EXPECT_EQ(m_edit->Shown(), "22[d]");
    qUninstallIME(m_edit);
    EXPECT_FALSE(qPassEventToEdit(m_edit, &press));
    // Uninstalling dropped the pending d without committing it; otherwise this would read "22d4".
    EXPECT_EQ(Type("4"), "224");
}

TEST_F(InputMethodTest, AnEditMayBeUninstalledOrDestroyedWhileComposing)
{
    qInstallIME(m_edit, "abc");
    // The 3 commits a, and that change uninstalls the input method in the middle of handling the
    // key. The key must then not start a d.
    QObject::connect(m_edit, &QLineEdit::textChanged, [this] { qUninstallIME(m_edit); });
    EXPECT_EQ(Type("23"), "a");

    qInstallIME(m_edit, "abc");
    Type("2");
    delete m_edit;
    // The field is gone, so its address serves only to look up an entry that its destruction must
    // have removed.
    EXPECT_EQ(getIMEManager().findImeItem(m_edit), nullptr);
}

} // namespace
