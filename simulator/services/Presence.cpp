#include "platform/Presence.h"

#include "simulator/services/Faults.h"
#include "simulator/services/Record.h"

namespace {

const sim::Record<PresenceInfo> LOCAL_PRESENCE("Presence", {{"Local", &PresenceInfo::ePresenceType}});

} // namespace

PresenceInfo CUCContactData::GetLocalPresence() const
{
    return LOCAL_PRESENCE.Get();
}

bool CUCContactData::GetLocalPresence(PresenceInfo* out) const
{
    return LOCAL_PRESENCE.Read(out);
}

// Publishing is the server's business; the simulator keeps the phone's own presence.
int CUCContactData::ReqChangPresence(_PRESENCE_TYPE presence)
{
    if (sim::ShouldFail(sim::FAIL_REQUESTS, "Presence"))
        return 0;
    return LOCAL_PRESENCE.Write({presence}) ? 1 : 0;
}
