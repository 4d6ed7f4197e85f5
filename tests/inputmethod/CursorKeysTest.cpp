// The arrow keys in a page's field, pressed as on the keypad.
#include "UICommon/InputMethod/InputMethod.h"
#include "tests/support/PhoneTest.h"

#include <QLineEdit>

namespace {

using CursorKeys = test::PhoneTest;

const QString HEBREW_NAME = QString::fromUtf8("שלום עולם");
constexpr int START = 4; // where the cursor stands before the key, inside the name

} // namespace

// Left moves the cursor one letter back in the text and Right one letter on, whichever way the field runs: the keys
// name the order in which letters are typed, not sides of the screen. A character pending under a key is committed
// first where it stands, and the arrow then moves nothing.
TEST_F(CursorKeys, LeftGoesBackAndRightOnInTheTextWhicheverWayTheFieldRuns)
{
    test::Set("EnableHebrew", "1");
    Open("OpenSubPage(account_1)");
    Select("Display Name");
    QLineEdit* edit = RowEdit("Display Name");
    ASSERT_TRUE(edit);
    const struct
    {
        const char* key;
        bool pending; // a multi-tap character waits under a key
        int cursor;   // where the cursor stands after the key
    } keys[] = {
        {"Left", false, START - 1},
        {"Right", false, START + 1},
        {"Left", true, START + 1},
        {"Right", true, START + 1},
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const auto& [key, pending, cursor] : keys) {
            test::Do([edit] {
                qUninstallIME(edit);
                qInstallIME(edit, "Hebrew,abc");
            });
            Type(HEBREW_NAME);
            test::Do([edit, direction = direction] {
                edit->setLayoutDirection(direction);
                edit->setCursorPosition(START);
            });
            if (pending)
                Keys("3");
            ASSERT_EQ(qIsPreedit(edit), pending);
            Keys(key);
            const std::string context = std::string(key) + (pending ? " after 3" : "") +
                                        (direction == Qt::LeftToRight ? " in a left-to-right" : " in a right-to-left") +
                                        " field";
            EXPECT_EQ(edit->cursorPosition(), cursor) << context;
            const QString text = edit->text();
            EXPECT_EQ(text.size(), HEBREW_NAME.size() + pending) << context;
            EXPECT_EQ(text.left(START) + text.mid(START + pending), HEBREW_NAME) << context;
        }
    }
}
