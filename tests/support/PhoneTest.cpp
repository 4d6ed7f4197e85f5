/*
 * Turns a test's steps into input for the simulated phone and reads the screen back as text.
 * Whatever may set the phone in motion goes through Do, which runs it on the event loop and lets
 * the test continue even if a box has opened. The helpers that expect a save or a load to fail are
 * built from the same key presses and screen reads. The services are reset by the base class
 * before the shell starts here.
 */
#include "tests/support/PhoneTest.h"

#include "platform/SubPage.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/Opening.h"
#include "simulator/shell/Shell.h"
#include "simulator/shell/WindowStack.h"

#include <QLineEdit>

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace {

// The screen's fixed layout, in pixels: the bottom bar with the back button, four softkeys and the home button, and the
// rows of the settings area.
constexpr int BOTTOM_ROW_Y = 435;
constexpr int BACK_BUTTON_X = 80;
constexpr int HOME_BUTTON_X = 720;
constexpr int SOFTKEYS = 4;
constexpr int FIRST_SOFTKEY_X = 220;
// Softkeys 1 to 4 thus lie at x = 220, 340, 460 and 580.
constexpr int SOFTKEY_PITCH = 120;
constexpr int FIRST_ROW_Y = 87;
// Row 2, for example, is touched at y = 87 + 2 * 46 = 179.
constexpr int ROW_PITCH = 46;

} // namespace

namespace test {

bool ShowsItsStart(QLineEdit* edit)
{
    edit->grab(); // An edit scrolls its text to the cursor as it paints.
    // An empty edit of the same size and style has its cursor where an unscrolled text would
    // begin. The position under that point in the real edit is 0 only if its text has not been
    // scrolled.
    QLineEdit unscrolled;
    unscrolled.setFont(edit->font());
    unscrolled.setFrame(edit->hasFrame());
    unscrolled.setTextMargins(edit->textMargins());
    unscrolled.setAlignment(edit->alignment());
    unscrolled.resize(edit->size());
    const QPoint textStart = unscrolled.inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(1, 0);
    return edit->cursorPositionAt(textStart) == 0;
}

PhoneTest::PhoneTest()
{
    Do(sim::StartShell);
    Restart();
}

// Code that was waiting in a box may open another when that one closes.
PhoneTest::~PhoneTest()
{
    do
        Do(sim::StopShell);
    while (MsgBox_GetPopupBoxCount() > 0);
}

void PhoneTest::Open(const std::string& target)
{
    ASSERT_EQ(sim::TargetProblem(target), "") << target;
    // The target is copied because the action may still wait in a box after Open has returned,
    // when the caller's string may be gone.
    Do([target] { sim::OpenTarget(target); });
}

void PhoneTest::Keys(const QString& names)
{
    for (const QString& name : names.split(' ')) {
        const std::optional<int> key = sim::KeyByName(name);
        ASSERT_TRUE(key) << name.toStdString();
        // Press and release are separate steps. If the press opens a box, the release arrives
        // while that box is open.
        for (const bool pressed : {true, false})
            Do([=] { sim::SendKey(*key, pressed); });
    }
}

void PhoneTest::Tap(int x, int y)
{
    for (const bool pressed : {true, false})
        Do([=] { sim::SendTouch({x, y}, pressed); });
}

void PhoneTest::TapSoftkey(int number)
{
    ASSERT_TRUE(number >= 1 && number <= SOFTKEYS) << number;
    Tap(FIRST_SOFTKEY_X + (number - 1) * SOFTKEY_PITCH, BOTTOM_ROW_Y);
}

void PhoneTest::TapBack()
{
    Tap(BACK_BUTTON_X, BOTTOM_ROW_Y);
}

void PhoneTest::TapHome()
{
    Tap(HOME_BUTTON_X, BOTTOM_ROW_Y);
}

void PhoneTest::TapRow(int row, int x)
{
    Tap(x, FIRST_ROW_Y + row * ROW_PITCH);
}

void PhoneTest::Type(const QString& text)
{
    Do([text] { EXPECT_EQ(sim::TypeText(text), QString()); });
}

void PhoneTest::Select(const QString& label)
{
    // Presses Down at most once per shown row, so a label that does not exist ends in the
    // assertion below and not in an endless loop. Matching the end lets a test leave out the
    // number before the label.
    for (size_t steps = Screen().rows.size(); steps > 0 && !SelectedLabel().endsWith(label); --steps)
        Keys("Down");
    ASSERT_TRUE(SelectedLabel().endsWith(label)) << "no row " << label.toStdString();
}

void PhoneTest::Restart()
{
    Do(sim::Restart);
}

void PhoneTest::ExpectSaveToFailWritingNothing()
{
    // Counts from here on, so writes made while the test set things up do not matter.
    const WriteCounter writes;
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Keys("F4");
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    EXPECT_EQ(writes.Count(), 0);
    Keys("OK");
}

void PhoneTest::ExpectLoadToHaveFailed()
{
    EXPECT_EQ(Popup(), "Load Failed!");
    Keys("OK");
}

void PhoneTest::ExpectSaveToLoadWritingNothing()
{
    const WriteCounter writes;
    // Remembered before the key press to show that the page stays open.
    const QString page = Page();
    Keys("F4");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(writes.Count(), 0);
}

QString PhoneTest::SelectedLabel()
{
    for (const sim::ScreenRow& row : Screen().rows) {
        if (row.selected)
            return row.label;
    }
    return {};
}

QLineEdit* PhoneTest::RowEdit(const QString& label)
{
    CDlgBaseSubPage* page = sim::TopPage();
    for (const CListItem* row : page ? page->findChildren<CListItem*>() : QList<CListItem*>()) {
        const QWidget* value = row->GetValueWidget();
        // Takes a value widget only if it sits directly in its row. The cast gives null for a row
        // whose value is not an edit.
        if (value && value->parent() == row && row->GetLabelText().endsWith(label))
            return qobject_cast<QLineEdit*>(row->GetValueWidget());
    }
    return nullptr;
}

QStringList PhoneTest::Rows()
{
    QStringList rows;
    for (const sim::ScreenRow& row : Screen().rows)
        rows << row.label + '=' + row.value;
    return rows;
}

} // namespace test
