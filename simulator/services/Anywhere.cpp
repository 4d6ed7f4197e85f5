/*
 * Plays both the phone and the server for the Anywhere locations of each account. A request goes
 * through Send, which runs a small server step on a copy of the stored list when the reply is due,
 * stores a changed list, refreshes the phone's cache and posts a message. The cached getters read
 * only that cache, so they show nothing new until a request has been answered. Requests and
 * getters alike work on the account last set with AnyWhere_SetLineID, so that call comes first.
 */
#include "platform/Anywhere.h"

#include "simulator/services/MessageQueue.h"
#include "simulator/services/Reset.h"
#include "simulator/services/XsiServer.h"

#include <algorithm>
#include <map>

namespace {

constexpr char SERVICE[] = "Anywhere";

using Locations = std::vector<SAYWLocation>;

// The server's locations of an account, under Sim.Xsi.AccountN.Anywhere.
const sim::RecordList<Locations> SERVER_LOCATIONS("Anywhere",
                                                  {{"ServerText", &SAYWLocation::strServerText},
                                                   {"Number", &SAYWLocation::strPhoneNumber},
                                                   {"CountryCode", &SAYWLocation::strCountryCode},
                                                   {"Name", &SAYWLocation::strName},
                                                   {"AlternateNumber", &SAYWLocation::strOutboundAlternateNumber},
                                                   {"Active", &SAYWLocation::bActive},
                                                   {"DiversionInhibitor", &SAYWLocation::bDiversionInhibitor},
                                                   {"AnswerConfirmation", &SAYWLocation::bAnswerConfirmation},
                                                   {"CallControl", &SAYWLocation::bBroadworksCallControl}});

// What the phone last heard from the server, per account.
struct Cache
{
    // The whole list as of the last answered list query or stored change; a detail query fills
    // only the other field.
    Locations locations;
    SAYWLocation detail;
};

int g_lineId = 0;
std::map<int, Cache> g_cache;
std::string g_latestRequest;
int g_lastSerial = 0;

// The serial number is left running, so a request made after a reset never shares its name with
// one made before it.
const sim::ResetHook g_reset([] {
    g_lineId = 0;
    g_cache.clear();
    g_latestRequest.clear();
});

sim::RecordList<Locations> Server(int accountId)
{
    return SERVER_LOCATIONS.In(sim::XsiServerGroup(accountId));
}

// Gives the first location with exactly this number, or end(). The iterator points into the list
// passed in and is of no use once that list is changed.
Locations::iterator Find(Locations& locations, const std::string& number)
{
    return std::find_if(locations.begin(), locations.end(),
                        [&](const SAYWLocation& location) { return location.strPhoneNumber == number; });
}

void Fail(ANYWHERE_ACTION action, unsigned error)
{
    sim::PostMessage(MSG_ANYWHERE_FAILED, action, static_cast<int>(error));
}

// Sends a request of the current account. `serve` does what the server does, with the server's locations, and
// returns the message to post, or 0 after it has reported a failure itself.
bool Send(ANYWHERE_ACTION action, const std::function<unsigned(Locations& server, Cache& cache)>& serve)
{
    // The account is fixed when the request is made. If the line is switched before the reply, the
    // result still reaches the store and cache of the account that asked.
    const int accountId = g_lineId;
    const std::string name = sim::JoinKey(SERVICE, std::to_string(++g_lastSerial));
    const auto fail = [action](unsigned code) { Fail(action, code); };
    const bool sent = sim::SendXsiRequest(name, accountId, fail, [=] {
        // This is a copy, so what the server step does to it counts only once it is written back
        // below.
        Locations server = Server(accountId).Get();
        Cache& cache = g_cache[accountId];
        const unsigned message = serve(server, cache);
        if (message == 0)
            return;
        // Relies on the order of the enumerators: both queries must stay below
        // ANYWHERE_ACTION_DELETE, or they would rewrite the stored list.
        const bool changes = action >= ANYWHERE_ACTION_DELETE; // a delete, an add or a modify
        if (changes && !Server(accountId).Write(server))
            return Fail(action, sim::XSI_UNAVAILABLE);
        // A write that fails has returned by now, so the cache never gets ahead of the store.
        // After adding to a list of two, for example, the cached count becomes 3 only when the
        // third location is stored.
        if (action != ANYWHERE_ACTION_QUERY_LOCATION)
            cache.locations = server;
        sim::PostMessage(message, 0, accountId);
    });
    if (sent)
        g_latestRequest = name;
    return sent;
}

} // namespace

void AnyWhere_SetLineID(int accountId)
{
    g_lineId = accountId;
}

int AnyWhere_GetLineID()
{
    return g_lineId;
}

bool AnyWhere_RequestAllLocationList()
{
    return Send(ANYWHERE_ACTION_QUERY_LIST, [](Locations&, Cache&) { return MSG_ANYWHERE_LIST_RESULT; });
}

bool AnyWhere_RequestLocationDetail(const std::string& number)
{
    return Send(ANYWHERE_ACTION_QUERY_LOCATION, [number](Locations& server, Cache& cache) -> unsigned {
        const auto found = Find(server, number);
        if (found == server.end()) {
            Fail(ANYWHERE_ACTION_QUERY_LOCATION, sim::XSI_NOT_FOUND);
            return 0;
        }
        // The detail is kept apart from the cached list, and a query that finds nothing leaves the
        // previous detail in place.
        cache.detail = *found;
        return MSG_ANYWHERE_DETAIL_RESULT;
    });
}

bool AnyWhere_RequestQueryLocationExist(const std::string& number)
{
    const int accountId = g_lineId;
    return Send(ANYWHERE_ACTION_QUERY_LOCATION, [=](Locations& server, Cache&) -> unsigned {
        // Posts its own answer, 1 or 0, and returns 0 so that Send neither posts a second message
        // nor touches the cache.
        sim::PostMessage(MSG_ANYWHERE_EXIST_RESULT, Find(server, number) != server.end() ? 1 : 0, accountId);
        return 0;
    });
}

bool AnyWhere_RequestAddLocation(const SAYWLocation& location)
{
    return Send(ANYWHERE_ACTION_ADD, [location](Locations& server, Cache&) -> unsigned {
        // The number identifies a location, so a second one with the same number is refused and
        // the list stays as it was.
        if (Find(server, location.strPhoneNumber) != server.end()) {
            Fail(ANYWHERE_ACTION_ADD, ANYWHERE_ERROR_LOCATION_EXISTS);
            return 0;
        }
        server.push_back(location);
        return MSG_ANYWHERE_ADD_DONE;
    });
}

namespace {

// The server keeps what a change leaves empty of its own texts.
bool Modify(Locations& server, const std::string& number, SAYWLocation location)
{
    const auto found = Find(server, number);
    if (found == server.end())
        return false;
    // Only the country code and the server text are carried over when empty; an empty name, for
    // instance, replaces the stored one.
    if (location.strCountryCode.empty())
        location.strCountryCode = found->strCountryCode;
    if (location.strServerText.empty())
        location.strServerText = found->strServerText;
    // The number is the key and cannot be altered by a modify: whatever the new data holds there
    // is overwritten.
    location.strPhoneNumber = number;
    *found = std::move(location);
    return true;
}

} // namespace

bool AnyWhere_RequestModifyLocation(const std::string& number, const SAYWLocation& location)
{
    return Send(ANYWHERE_ACTION_MODIFY, [=](Locations& server, Cache&) -> unsigned {
        if (!Modify(server, number, location)) {
            Fail(ANYWHERE_ACTION_MODIFY, sim::XSI_NOT_FOUND);
            return 0;
        }
        return MSG_ANYWHERE_MODIFY_DONE;
    });
}

bool AnyWhere_RequestModifyMutilLocations(std::vector<std::string>& numbers, SAYWLocationArray& locations)
{
    // The two lists are matched by index, so unequal lengths are turned down before a request is
    // made.
    if (numbers.size() != locations.vecLocations.size())
        return false;
    return Send(ANYWHERE_ACTION_MODIFY,
                [numbers, changes = locations.vecLocations](Locations& server, Cache&) -> unsigned {
                    Locations changed = server;
                    for (size_t index = 0; index < numbers.size(); ++index) {
                        // One unknown number drops the whole batch, because returning 0 makes Send
                        // skip the write. A number listed twice ends up with the later change.
                        if (!Modify(changed, numbers[index], changes[index])) {
                            Fail(ANYWHERE_ACTION_MODIFY, sim::XSI_NOT_FOUND);
                            return 0;
                        }
                    }
                    server = std::move(changed);
                    return MSG_ANYWHERE_MODIFY_DONE;
                });
}

bool AnyWhere_RequestDeleteLocation(const std::string& number)
{
    return Send(ANYWHERE_ACTION_DELETE, [number](Locations& server, Cache&) -> unsigned {
        const auto found = Find(server, number);
        if (found == server.end()) {
            Fail(ANYWHERE_ACTION_DELETE, sim::XSI_NOT_FOUND);
            return 0;
        }
        server.erase(found);
        return MSG_ANYWHERE_DELETE_DONE;
    });
}

bool AnyWhere_RequestDeleteAllLocation()
{
    return Send(ANYWHERE_ACTION_DELETE, [](Locations& server, Cache&) {
        server.clear();
        return MSG_ANYWHERE_DELETE_DONE;
    });
}

void AnyWhere_CancelLatestRequest()
{
    // Taking the name out while cancelling makes a second call do nothing until another request
    // has been sent.
    if (!g_latestRequest.empty())
        sim::CancelXsiRequests(std::exchange(g_latestRequest, {}));
}

void AnyWhere_CancelAllRequest()
{
    sim::CancelXsiRequests(SERVICE);
    g_latestRequest.clear();
}

int AnyWhere_GetCachedLocationCount()
{
    // Indexing creates an empty entry for an account that has not been queried yet, so its count
    // is 0.
    return static_cast<int>(g_cache[g_lineId].locations.size());
}

bool AnyWhere_GetCachedLocationInfoByNumber(const std::string& number, SAYWLocation& out)
{
    Locations& cached = g_cache[g_lineId].locations;
    const auto found = Find(cached, number);
    if (found == cached.end())
        return false;
    out = *found;
    return true;
}

void AnyWhere_GetAllLocationsQueryResultList(SAYWLocationArray& out)
{
    out.vecLocations = g_cache[g_lineId].locations;
    out.iTotal = static_cast<int>(out.vecLocations.size());
}

void AnyWhere_GetLocationDetailQueryResult(SAYWLocation& out)
{
    out = g_cache[g_lineId].detail;
}

bool AnyWhere_CheckNumberExit(const std::string& number)
{
    // Looks only in the cache, unlike AnyWhere_RequestQueryLocationExist, which asks the server
    // list and answers by message.
    SAYWLocation ignored;
    return AnyWhere_GetCachedLocationInfoByNumber(number, ignored);
}
