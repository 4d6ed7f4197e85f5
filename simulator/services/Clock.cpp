/*
 * Returns UTC seconds plus the host's zone offset: 3600 ahead at UTC+1.
 */
#include "platform/Clock.h"

#include <QDateTime>

time_t netGetLocalTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.toSecsSinceEpoch() + now.offsetFromUtc();
}
