#include "platform/System.h"

#include "platform/FileSystem.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "platform/ResetAndReboot.h"
#include "simulator/services/SettingsStore.h"

#include <QDir>

int CommonAPI_GetPhoneType()
{
    return PHONE_TYPE_TOUCH;
}

bool CommonAPI_ResetToFatory(ResetOptionType option)
{
    bool done = option >= RESET_CONFIGURATION && option <= RESET_ALL;
    if (done && (option & RESET_CONFIGURATION))
        done = sim::Store().ResetToDefaults();
    if (done && (option & RESET_USER_DATA))
        done = QDir(MapPhonePath("/data")).removeRecursively();

    if (done)
        sysreboot(REBOOT_BY_USER);
    else
        app_log(LOG_SHELL, LEVEL_WARNING, "The reset with option %d failed\n", option);
    return done;
}

void NS_SETTING::CResetAndRebootController::RebootNow(int reason)
{
    sysreboot(reason);
}

// A desktop window has no backlight.
void backlight_Reset()
{
    app_log(LOG_SHELL, LEVEL_TRACE, "Backlight on\n");
}

bool dsskey_IsEXPKey(int key)
{
    return key >= KEY_EXPANSION_FIRST && key <= KEY_EXPANSION_LAST;
}

void CDssKeyEXPLogic::OnEXPKeyPress(int key)
{
    app_log(LOG_SHELL, LEVEL_TRACE, "Expansion key %d pressed\n", key - KEY_EXPANSION_FIRST);
}

void CDssKeyEXPLogic::OnEXPKeyRelease(int key)
{
    app_log(LOG_SHELL, LEVEL_TRACE, "Expansion key %d released\n", key - KEY_EXPANSION_FIRST);
}
