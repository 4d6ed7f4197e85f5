#include "simulator/shell/Clock.h"

#include "UICommon/UIKernel/TimeText.h"
#include "platform/Clock.h"
#include "simulator/services/SettingsStore.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int CLOCK_TICK_MS = 1000;

QDateTime Now()
{
    QDateTime now = QDateTime::fromSecsSinceEpoch(netGetLocalTime(), Qt::UTC);
    now.setTimeSpec(Qt::LocalTime);
    return now;
}

} // namespace

QString sim::ClockText()
{
    const QTime time = Now().time();
    return QString::fromStdString(GetHourMinute(time.hour(), time.minute(), true));
}

QString sim::DateText()
{
    return QString::fromStdString(Timet2DetailString(Now().toSecsSinceEpoch(), "\n")).section('\n', 0, 0);
}

void sim::RepaintWithClock(QWidget* widget)
{
    auto* timer = new QTimer(widget);
    QObject::connect(timer, &QTimer::timeout, widget, [widget, shown = QString()]() mutable {
        if (const QString now = ClockText(); std::exchange(shown, now) != now)
            widget->update();
    });
    timer->start(CLOCK_TICK_MS);
    QObject::connect(&Store(), &SettingsStore::Changed, widget, qOverload<>(&QWidget::update));
}
