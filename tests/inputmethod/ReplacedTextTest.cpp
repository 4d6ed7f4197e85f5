#include "UICommon/InputMethod/InputMethod.h"
#include "simulator/shell/Input.h"
#include "tests/support/PhoneTest.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using ReplacedText = test::PhoneTest;

} // namespace

// The simulator's text command replaces what a field holds with exactly the text given: it types nothing, so it
// neither adds to the text nor lets the input method re-case it, and a character pending under a key is dropped.
TEST_F(ReplacedText, AFieldHoldsExactlyTheGivenText)
{
    const struct
    {
        const char* inputMethods;
        const char* keys; // typed first
        const char* text;
    } cases[] = {
        {"2aB,123", "", "alex of the desk"},
        {"Abc,abc,123", "", "alex of the desk"},
        {"Abc,abc,123", "2", "alex of the desk"},
        {"abc,123", "2 2", "x"},
        {"abc,123", "", ""},
        {"123,abc", "5", "12ab"},
    };
    Open("OpenSubPage(account_1)");
    Select("Display Name");
    QLineEdit* edit = RowEdit("Display Name");
    ASSERT_TRUE(edit);
    for (const auto& [inputMethods, keys, text] : cases) {
        test::Do([edit, methods = inputMethods] {
            qUninstallIME(edit);
            qInstallIME(edit, methods);
        });
        if (*keys)
            Keys(keys);
        Type(text);
        EXPECT_EQ(edit->text(), QString(text)) << inputMethods << " after " << keys;
        if (*keys)
            test::Wait(1200); // as long as a pending character would wait
        EXPECT_EQ(edit->text(), QString(text)) << inputMethods << " after " << keys;
    }
}

// A text that the focused field cannot hold whole is refused with the reason and changes nothing, where the field
// itself would cut it to its maximum or drop it without a word; one that just fits is taken whole.
TEST_F(ReplacedText, AFieldThatCannotHoldTheTextWholeKeepsItsOwn)
{
    const struct
    {
        const char* target;
        const char* keys; // to the field
        bool readOnly;
        int beyond; // how far the text goes past the field's maximum, where no text is given
        const char* text;
        const char* reason; // empty when the text is taken
    } cases[] = {
        {"OpenSubPage(account_1)", "", false, 1, "", "holds at most"},
        {"OpenSubPage(account_1)", "", false, 0, "", ""},
        {"OpenSubPage(account_1)", "", true, 0, "alex", "takes no text"},
        {"OpenSubPage(date_time_general)", "Right Down", false, 0, "2o", "does not take \"2o\""},
        {"OpenSubPage(date_time_general)", "Right Down", false, 0, "12/30/2026", "holds at most 2 characters"},
        {"OpenSubPage(date_time_general)", "Right Down", false, 0, "07", ""},
    };
    for (const auto& [target, keys, readOnly, beyond, given, reason] : cases) {
        Open(target);
        if (*keys)
            Keys(keys);
        else
            Select("Display Name");
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(edit) << target;
        const QString before = edit->text();
        const QString text = *given ? QString(given) : QString(edit->maxLength() + beyond, 'x');
        QString answer;
        test::Do([&, readOnly = readOnly] {
            edit->setReadOnly(readOnly);
            answer = sim::TypeText(text);
        });
        const std::string context = std::string(target) + " given \"" + text.toStdString() + '"';
        EXPECT_TRUE(*reason ? answer.contains(reason) : answer.isEmpty()) << context << ": " << answer.toStdString();
        EXPECT_EQ(edit->text(), *reason ? before : text) << context;
        Keys("Home");
    }
}
