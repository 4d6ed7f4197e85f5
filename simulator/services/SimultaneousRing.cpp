#include "platform/SimultaneousRing.h"

#include "simulator/services/MessageQueue.h"
#include "simulator/services/XsiServer.h"

#include <algorithm>

namespace {

constexpr XsiMessageIds MESSAGES{MSG_SIMULTANEOUS_RING_SET_DONE, MSG_SIMULTANEOUS_RING_QUERY_RESULT,
                                 MSG_SIMULTANEOUS_RING_FAILED};

sim::XsiService<SSimultaneousRing>
    g_service("SimultaneousRing",
              {{"Active", &SSimultaneousRing::bActive},
               {"DoNotRingIfOnCall", &SSimultaneousRing::bDoNotRingIfOnCall},
               {"Numbers", &SSimultaneousRing::vecLocations,
                sim::Fields<SSimRingLocation>{{"Number", &SSimRingLocation::strNumber},
                                              {"AnswerConfirmation", &SSimRingLocation::bAnswerConfirmation}}}},
              MESSAGES);

int Resolve(int accountId)
{
    return accountId == -1 ? g_service.LastQueried() : accountId;
}

} // namespace

void SRP_GetSimultaneousRingInfo(SSimultaneousRing& out, int accountId)
{
    out = g_service.Cached(Resolve(accountId));
}

bool SRP_QuerySimultaneousRing(int accountId)
{
    return g_service.Query(Resolve(accountId));
}

bool SRP_SetSimultaneousRing(const SSimultaneousRing& record, int accountId)
{
    return g_service.Set(Resolve(accountId), record);
}

void SRP_CancelRequest()
{
    g_service.Cancel();
}

bool SRP_CheckNumberExit(const char* number)
{
    SSimultaneousRing record;
    SRP_GetSimultaneousRingInfo(record, -1);
    return number && std::any_of(record.vecLocations.begin(), record.vecLocations.end(),
                                 [&](const SSimRingLocation& location) { return location.strNumber == number; });
}
