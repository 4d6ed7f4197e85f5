// The choice of what a factory reset clears, and the reset itself, which clears only the simulator's own root.
#include "platform/Log.h"
#include "platform/ResetAndReboot.h"
#include "simulator/services/Record.h"

namespace {

const sim::Record<ResetToFactoryData> RESET("ResetToFactory", {{"Option", &ResetToFactoryData::option}});

} // namespace

bool NS_SETTING::CResetAndRebootController::GetResetData(ResetToFactoryData* data) const
{
    return RESET.Read(data);
}

bool NS_SETTING::CResetAndRebootController::SetResetData(const ResetToFactoryData& data)
{
    return RESET.Write(data);
}

void NS_SETTING::CResetAndRebootController::ResetNow(int option)
{
    if (!CommonAPI_ResetToFatory(static_cast<ResetOptionType>(option)))
        app_log(LOG_SHELL, LEVEL_WARNING, "The factory reset did not take place\n");
}
