// The controllers of the call features. Texts are UTF-8.
#pragma once

#include "platform/Singleton.h"

#include <string>

struct CallWaitingData
{
    bool enabled = false;
    bool playTone = false;
    std::string onCode;
    std::string offCode;
};

namespace NS_SETTING {

class CCallWaitingController : public Singleton<CCallWaitingController>
{
public:
    [[nodiscard]] bool GetCallWaitingData(CallWaitingData* out) const;
    [[nodiscard]] bool SetCallWaitingData(const CallWaitingData& data);
};

} // namespace NS_SETTING
