/*
 * Provides sleeping, which a handler can replace, and a timer that measures from its construction.
 */
#include "platform/EtlTime.h"

#include "simulator/etl/Sleep.h"

#include <chrono>
#include <thread>

namespace {

std::function<void(int)> g_sleepHandler;

long long SteadyMicroseconds()
{
    using namespace std::chrono;
    // The steady clock never runs backwards, so setting the system time does not disturb a running
    // timer.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void sim::SetSleepHandler(std::function<void(int)> handler)
{
    g_sleepHandler = std::move(handler);
}

void ETL_MiscHelper::etlSleep(int nMilliseconds)
{
    // With a handler set, the thread does not block here unless the handler itself does.
    if (g_sleepHandler)
        g_sleepHandler(nMilliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
}

ETL_BaseHelper::chTickTimer::chTickTimer() : m_nStart(SteadyMicroseconds()) {}

long long ETL_BaseHelper::chTickTimer::GetMicrosecond() const
{
    return SteadyMicroseconds() - m_nStart;
}
