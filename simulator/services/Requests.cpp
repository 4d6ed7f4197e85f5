/*
 * Answers simulated requests from the event loop. StartRequest() keeps the completion in a map
 * under a serial number and sets a timer that captures the serial, not the request. The timer,
 * FinishRequests() and CancelRequests() all take entries out of that one map, so a completion runs
 * at most once.
 */
#include "simulator/services/Requests.h"

#include "simulator/services/Faults.h"
#include "simulator/services/Reset.h"
#include "simulator/services/SettingsStore.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <map>

namespace sim {
namespace {

struct Request
{
    std::string name;
    Completion complete;
    int failureCode = 0;

    // The added dots make the match cover whole parts: "RemoteOffice" holds "RemoteOffice.Query"
    // but not "RemoteOffice2.Query".
    bool IsIn(const std::string& group) const { return group.empty() || StartsWith(name + '.', group + '.'); }
};

int g_lastSerial = 0;

// By serial number. Never destroyed: the library's singletons may cancel their requests while the process exits.
std::map<int, Request>& Pending()
{
    static auto* pending = new std::map<int, Request>;
    return *pending;
}

const ResetHook g_reset([] { CancelRequests(); });

void Finish(int serial)
{
    // The request leaves the map before it runs, so its completion may start or cancel others. The
    // timer of a cancelled or finished request finds nothing here.
    if (const auto request = Pending().extract(serial))
        request.mapped().complete(request.mapped().failureCode);
}

} // namespace

bool StartRequest(const std::string& name, Completion complete)
{
    if (ShouldFail(FAIL_REQUESTS, name))
        return false;

    const int serial = ++g_lastSerial;
    const int delay = std::max(Store().GetInt(REPLY_DELAY), 0);
    const int timeout = Store().GetInt(REQUEST_TIMEOUT);
    // With a delay of 500 and a timeout of 300 the timer fires after 300 and reports
    // REQUEST_TIMED_OUT. A timeout of 0 or less never applies.
    const bool timesOut = timeout > 0 && delay > timeout;
    Pending()[serial] = {name, std::move(complete), Store().GetInt(REPLY_FAILURE)};
    QTimer::singleShot(timesOut ? timeout : delay, Qt::PreciseTimer, qApp, [serial, timesOut] {
        const auto request = Pending().find(serial);
        if (timesOut && request != Pending().end())
            request->second.failureCode = REQUEST_TIMED_OUT;
        Finish(serial);
    });
    return true;
}

bool IsRequestPending(const std::string& group)
{
    return std::any_of(Pending().begin(), Pending().end(), [&](const auto& entry) { return entry.second.IsIn(group); });
}

void CancelRequests(const std::string& group)
{
    for (auto entry = Pending().begin(); entry != Pending().end();)
        entry = entry->second.IsIn(group) ? Pending().erase(entry) : std::next(entry);
}

void FinishRequests()
{
    const int last = g_lastSerial; // What a completion starts in turn waits for its own time.
    // The first entry is looked up anew each time, because a completion may cancel the ones after
    // it.
    while (!Pending().empty() && Pending().begin()->first <= last)
        Finish(Pending().begin()->first);
}

} // namespace sim
