// A fixture that uses the phone as a person would: it starts at the idle screen with factory settings, presses keys,
// touches the screen and reads what it shows. Every step returns once the phone is idle, also inside an open box.
#pragma once

#include "simulator/shell/Screen.h"
#include "tests/support/Services.h"
#include "tests/support/TestLoop.h"

class QLineEdit;

// Lets GoogleTest show texts.
void PrintTo(const QString& text, std::ostream* stream);

namespace test {

// Whether the edit, as it paints itself now, shows the first character of its text at its left edge.
bool ShowsItsStart(QLineEdit* edit);

class PhoneTest : public ServiceTest
{
protected:
    PhoneTest();
    ~PhoneTest() override;

    // An action, or a page's class name.
    static void Open(const std::string& target);
    // Key names as in scripts, separated by blanks.
    static void Keys(const QString& names);
    static void Tap(int x, int y);
    // Where a finger lands on the screen's fixed layout: the softkeys by number, as F1 to F4; the back button left of
    // them and the home button right of them; the rows of the settings area and of the menu beside it, the first row
    // shown being 0, at a height in the middle of the row and a given x, such as the halves of a switch or the middle
    // of the value column.
    static void TapSoftkey(int number);
    static void TapBack();
    static void TapHome();
    static void TapRow(int row, int x);
    static constexpr int SWITCH_ON_X = 538;
    static constexpr int SWITCH_OFF_X = 661;
    static constexpr int VALUE_X = 600;
    // Replaces the focused field's text.
    static void Type(const QString& text);
    // Goes down to the row or menu entry whose label ends in the text.
    static void Select(const QString& label);
    static void Restart();
    // Presses Save on a page that must refuse it: the failure note shows, nothing is written and nothing counts as
    // changed. Closes the note.
    static void ExpectSaveToFailWritingNothing();
    // The note with which a page opens whose values could not be read. Closes it.
    static void ExpectLoadToHaveFailed();
    // Presses Save on a page whose values were not read, once they can be: it reads them instead, writes nothing and
    // stays.
    static void ExpectSaveToLoadWritingNothing();

    static sim::Screen Screen() { return sim::ReadScreen(); }
    // Empty when there is none.
    static QString Page() { return Screen().page.value_or(QString()); }
    static QString Popup() { return Screen().popup.value_or(QString()); }
    static QString SelectedLabel();
    // The edit of the page's row whose label ends in the text; null when there is none.
    static QLineEdit* RowEdit(const QString& label);
    // Each row as "label=value".
    static QStringList Rows();
};

} // namespace test
