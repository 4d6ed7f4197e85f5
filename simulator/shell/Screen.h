// What the screen shows, read from the live widgets, with every text as it is drawn.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace sim {

struct ScreenRow
{
    QString label;
    QString value;
    bool selected = false;
    bool enabled = true; // false while the row's field takes no input
    bool field = false;  // the value is a field's, which the user may type or choose, not a note of the page's
};

struct Screen
{
    QString window;
    std::optional<QString> page;
    QString title;                // the title bar's middle, or else its left side, which shows the account on idle
    std::optional<QString> clock; // the time, where the title bar or the idle screen shows it
    std::optional<QString> popup;
    std::vector<ScreenRow> rows; // the page's, or else the menu's entries
    QStringList lineKeys;        // the labels of the shown line keys, column by column
    QStringList softkeys;        // by position; while a box is open, its buttons
    int backlight = 0;           // the screen light's level now
    bool backlightEvents = true; // whether the phone's events may change it
};

Screen ReadScreen();
// One line, without the line feed.
QByteArray ToJson(const Screen& screen);
bool SaveScreenshot(const QString& hostFile);

} // namespace sim
