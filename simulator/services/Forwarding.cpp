#include "platform/Forwarding.h"

#include "platform/Config.h"
#include "simulator/services/Accounts.h"

#include <algorithm>
#include <map>

namespace {

sim::Fields<ForwardData> RuleFields(ForwardType type)
{
    sim::Fields<ForwardData> fields = {{"Enabled", &ForwardData::enabled},
                                       {"Target", &ForwardData::target},
                                       {"OnCode", &ForwardData::onCode},
                                       {"OffCode", &ForwardData::offCode}};
    if (type == FORWARD_NO_ANSWER)
        fields.emplace_back("RingTimes", &ForwardData::ringTimes);
    return fields;
}

const std::map<ForwardType, sim::Record<ForwardData>> RULES = {
    {FORWARD_ALWAYS, {"Forward.Always", RuleFields(FORWARD_ALWAYS)}},
    {FORWARD_BUSY, {"Forward.Busy", RuleFields(FORWARD_BUSY)}},
    {FORWARD_NO_ANSWER, {"Forward.NoAnswer", RuleFields(FORWARD_NO_ANSWER)}},
};

const sim::Record<FWDInternationalData> INTERNATIONAL("Forward.International",
                                                      {{"Enabled", &FWDInternationalData::enabled}});

const sim::Record<DndData>
    DND("Dnd", {{"Enabled", &DndData::enabled}, {"OnCode", &DndData::onCode}, {"OffCode", &DndData::offCode}});

bool IsLine(int lineId)
{
    return lineId == PHONE_WIDE_LINE || sim::IsAccountId(lineId);
}

template <class T>
sim::Record<T> OfLine(const sim::Record<T>& record, int lineId)
{
    return lineId == PHONE_WIDE_LINE ? record : record.In(sim::AccountGroup(lineId));
}

} // namespace

bool fwd_IsCustomMode()
{
    return configParser_GetConfigInt("Forward.PerLine") != 0;
}

bool dnd_IsCustomMode()
{
    return configParser_GetConfigInt("Dnd.PerLine") != 0;
}

namespace NS_SETTING {

bool CCallForwardController::GetForwardDataByType(ForwardData* out, ForwardType type, int lineId) const
{
    ForwardData rule;
    if (!out || !RULES.count(type) || !IsLine(lineId) || !OfLine(RULES.at(type), lineId).Read(rule))
        return false;
    *out = std::move(rule);
    return true;
}

bool CCallForwardController::SetForwardDataByType(ForwardType type, const ForwardData& data, int lineId)
{
    return RULES.count(type) && IsLine(lineId) && OfLine(RULES.at(type), lineId).Write(data);
}

bool CCallForwardController::IsForwardEnable(ForwardType type, int lineId) const
{
    return IsLine(lineId) && std::any_of(RULES.begin(), RULES.end(), [=](const auto& rule) {
               return (rule.first & type) && OfLine(rule.second, lineId).Get().enabled;
           });
}

bool CCallForwardController::IsForwardEnable(ForwardType type, int lineId, bool* enabled) const
{
    if (!enabled || !IsLine(lineId))
        return false;
    bool any = false;
    for (const auto& [ruleType, rule] : RULES) {
        ForwardData data;
        if ((ruleType & type) && !OfLine(rule, lineId).Read(data))
            return false;
        any = any || ((ruleType & type) && data.enabled);
    }
    *enabled = any;
    return true;
}

bool CFWDInternationalController::GetFWDInternationalData(FWDInternationalData* out) const
{
    return INTERNATIONAL.Read(out);
}

bool CFWDInternationalController::SetFWDInternationalData(const FWDInternationalData& data)
{
    return INTERNATIONAL.Write(data);
}

bool CDndController::GetDndData(DndData* out, int lineId) const
{
    return IsLine(lineId) && OfLine(DND, lineId).Read(out);
}

bool CDndController::SetDndData(const DndData& data, int lineId)
{
    return IsLine(lineId) && OfLine(DND, lineId).Write(data);
}

} // namespace NS_SETTING
