// The clock of the idle screen and the title bar.
#pragma once

#include <QString>

class QWidget;

namespace sim {

QString ClockText();
QString DateText();
// Repaints the widget when the minute or a setting changes.
void RepaintWithClock(QWidget* widget);

} // namespace sim
