#include "simulator/shell/Clock.h"

#include "simulator/services/SettingsStore.h"

#include <QDateTime>
#include <QLocale>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int CLOCK_TICK_MS = 1000;
}

QString sim::ClockText()
{
    return QLocale::c().toString(QTime::currentTime(),
                                 Store().GetInt("LocalTimeTimeFormatType") ? "HH:mm" : "hh:mm AP");
}

QString sim::DateText()
{
    return QLocale::c().toString(QDate::currentDate(), "ddd MMM dd");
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
