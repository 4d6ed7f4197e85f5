// The controller that restarts the phone.
#pragma once

#include "platform/Singleton.h"
#include "platform/System.h"

namespace NS_SETTING {

class CResetAndRebootController : public Singleton<CResetAndRebootController>
{
public:
    void RebootNow(int reason);
};

} // namespace NS_SETTING
