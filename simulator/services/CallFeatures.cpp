#include "platform/CallFeatures.h"

#include "simulator/services/Record.h"

namespace {

const sim::Record<CallWaitingData> CALL_WAITING("CallWaiting", {{"Enabled", &CallWaitingData::enabled},
                                                                {"PlayTone", &CallWaitingData::playTone},
                                                                {"OnCode", &CallWaitingData::onCode},
                                                                {"OffCode", &CallWaitingData::offCode}});

} // namespace

bool NS_SETTING::CCallWaitingController::GetCallWaitingData(CallWaitingData* out) const
{
    return out && CALL_WAITING.Read(*out);
}

bool NS_SETTING::CCallWaitingController::SetCallWaitingData(const CallWaitingData& data)
{
    return CALL_WAITING.Write(data);
}
