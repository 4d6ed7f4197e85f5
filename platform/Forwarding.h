// The controllers of call forwarding and do-not-disturb. Each keeps a record for every line, under its account id, and
// one for the whole phone. Texts are UTF-8.
#pragma once

#include "platform/Singleton.h"

#include <string>

constexpr int PHONE_WIDE_LINE = -1;

// Whether the feature is set line by line rather than for the whole phone.
bool fwd_IsCustomMode();
bool dnd_IsCustomMode();

enum ForwardType : int { FORWARD_ALWAYS = 1, FORWARD_BUSY = 2, FORWARD_NO_ANSWER = 4, FORWARD_ANY = 7 };

struct ForwardData
{
    bool enabled = false;
    std::string target;
    std::string onCode;
    std::string offCode;
    int ringTimes = -1; // only the no-answer rule has them
};

struct FWDInternationalData
{
    bool enabled = false;
};

struct DndData
{
    bool enabled = false;
    std::string onCode;
    std::string offCode;
};

namespace NS_SETTING {

class CCallForwardController : public Singleton<CCallForwardController>
{
public:
    [[nodiscard]] bool GetForwardDataByType(ForwardData* out, ForwardType type, int lineId) const;
    [[nodiscard]] bool SetForwardDataByType(ForwardType type, const ForwardData& data, int lineId);
    // The only call that takes FORWARD_ANY.
    bool IsForwardEnable(ForwardType type, int lineId) const;
    // The same for a caller that says when it cannot be read: false, with the out-parameter untouched, then.
    [[nodiscard]] bool IsForwardEnable(ForwardType type, int lineId, bool* enabled) const;
};

class CFWDInternationalController : public Singleton<CFWDInternationalController>
{
public:
    [[nodiscard]] bool GetFWDInternationalData(FWDInternationalData* out) const;
    [[nodiscard]] bool SetFWDInternationalData(const FWDInternationalData& data);
};

class CDndController : public Singleton<CDndController>
{
public:
    [[nodiscard]] bool GetDndData(DndData* out, int lineId) const;
    [[nodiscard]] bool SetDndData(const DndData& data, int lineId);
};

} // namespace NS_SETTING
