// The floors that the phone's figures are measured against: bare Qt programs with the same widgets and no logic.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace bench {

// One widget of a page, by kind, text and font, so that a bare copy can be drawn.
struct WidgetCopy
{
    enum Kind { LABEL, EDIT, COMBO, BUTTON } kind;
    QString text;
    QRect geometry;
    QFont font;
};

// The labels, edits, combo boxes and buttons that the widget shows, where it shows them.
std::vector<WidgetCopy> CopyWidgets(const QWidget& shown);

// A list of rows as the phone shows it, where it shows it, with the softkeys' titles that go with each selected row.
struct ListCopy
{
    struct Row
    {
        QRect geometry;                  // within the list
        std::vector<WidgetCopy> widgets; // the label and the value, within the row
        QStringList softkeys;            // by position, while the row is selected
    };
    QRect geometry; // on the screen
    std::vector<Row> rows;
    std::vector<QRect> softkeys; // on the screen, by position
    QFont softkeyFont;
};

// The style that a floor's widgets are drawn in: Qt's own, as in a bare Qt program, or, for comparison only, the
// phone's, which draws frames and texts its own way.
enum class FloorStyle { QT, PHONE };

// Gives the widget the style.
void SetFloorStyle(QWidget* widget, FloorStyle style);

// A plain window of the screen's size, shown.
std::unique_ptr<QWidget> BareWindow(FloorStyle style);

// A plain widget over the whole bare window with the copies in it, shown. It is painted with the window's next
// update, as a page of the phone is.
std::unique_ptr<QWidget> ShowBareCopy(QWidget* window, const std::vector<WidgetCopy>& widgets, FloorStyle style);

// A bare Qt list of the copied rows, each with its widgets on it, and the softkeys as buttons beside it, shown in the
// window. Down moves its selection, from the last row to the first as the phone's list does, and the softkeys take the
// titles of the selected row: a button repaints when its title changes, as the phone's do.
class BareList
{
public:
    BareList(QWidget* window, const ListCopy& copy, FloorStyle style);
    ~BareList();
    QWidget* FocusWidget() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace bench
