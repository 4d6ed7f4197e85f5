// The directory and the network call log are not simulated: they keep the new password and say so.
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Telephony.h"
#include "simulator/shell/Notes.h"

namespace {

void Retry(const char* part, const std::string& password)
{
    if (!configParser_SetConfigString(configParser_GetAccountConfigName("AccountBroadsoftXSIPassword", 0), password))
        app_log(LOG_SHELL, LEVEL_WARNING, "%s: cannot store the XSI password\n", part);
    sim::ShowNotSimulated(part);
}

} // namespace

void DM_RetryChgPwdRuest(int /*type*/, const std::string& password)
{
    Retry("Directory", password);
}

void CallLogUI_RetryChgPwdRuest(int /*type*/, const std::string& password)
{
    Retry("Call Log", password);
}
