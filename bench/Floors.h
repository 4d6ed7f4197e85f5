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

} // namespace bench
