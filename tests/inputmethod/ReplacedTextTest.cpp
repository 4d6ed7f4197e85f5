#include "UICommon/InputMethod/InputMethod.h"
#include "tests/support/PhoneTest.h"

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
