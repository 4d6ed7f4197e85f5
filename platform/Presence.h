// The phone's own presence, as the shell's contact service publishes it.
#pragma once

#include "platform/Search.h"
#include "platform/Singleton.h"

struct PresenceInfo
{
    _PRESENCE_TYPE ePresenceType = PT_OFFLINE;
};

class CUCContactData : public Singleton<CUCContactData>
{
public:
    PresenceInfo GetLocalPresence() const;
    // The same for a caller that says when it cannot be read: false, with the out-parameter untouched, then.
    [[nodiscard]] bool GetLocalPresence(PresenceInfo* out) const;
    // Nonzero when the request was accepted.
    int ReqChangPresence(_PRESENCE_TYPE presence);
};
