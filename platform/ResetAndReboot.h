// The controller that restarts the phone and resets it to its factory state.
#pragma once

#include "platform/Singleton.h"
#include "platform/System.h"

// What a factory reset clears, as a ResetOptionType; 0 while no choice has been stored.
struct ResetToFactoryData
{
    int option = 0;
};

namespace NS_SETTING {

class CResetAndRebootController : public Singleton<CResetAndRebootController>
{
public:
    void RebootNow(int reason);

    [[nodiscard]] bool GetResetData(ResetToFactoryData* data) const;
    [[nodiscard]] bool SetResetData(const ResetToFactoryData& data);
    // Clears what the option names and restarts the phone.
    void ResetNow(int option);
};

} // namespace NS_SETTING
