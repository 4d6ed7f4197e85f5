#include "simulator/services/KeyGuard.h"

#include "simulator/services/Record.h"
#include "simulator/services/Secrets.h"
#include "simulator/services/SettingsStore.h"

using sim::Store;

namespace {

constexpr char ENABLED[] = "KeyGuard.Enabled";
constexpr char TYPE[] = "KeyGuard.Type";
constexpr char LOCKED[] = "KeyGuard.Locked";

} // namespace

bool keyGuard_IsEnable()
{
    return Store().GetInt(ENABLED) != 0;
}

bool keyGuard_Enable(bool enable)
{
    return enable ? Store().Set(ENABLED, "1") : Store().SetAll({{ENABLED, "0"}, {LOCKED, "0"}});
}

KEY_GUARD_TYPE keyGuard_GetKeyGuardType()
{
    return static_cast<KEY_GUARD_TYPE>(Store().GetInt(TYPE));
}

bool keyGuard_SetKeyGuardType(KEY_GUARD_TYPE type)
{
    return Store().SetInt(TYPE, type);
}

bool keyGuard_IsEnable(bool* enabled)
{
    int stored = 0;
    if (!enabled || !sim::ReadSetting(ENABLED, &stored))
        return false;
    *enabled = stored != 0;
    return true;
}

bool keyGuard_GetKeyGuardType(KEY_GUARD_TYPE* type)
{
    int stored = 0;
    if (!type || !sim::ReadSetting(TYPE, &stored))
        return false;
    *type = static_cast<KEY_GUARD_TYPE>(stored);
    return true;
}

bool keyGuard_IsLock()
{
    return Store().GetInt(LOCKED) != 0;
}

std::string keyGuard_GetUnlockPIN()
{
    return Store().Get(sim::UNLOCK_PIN_KEY);
}

bool sim::SetKeypadLocked(bool locked)
{
    return Store().SetInt(LOCKED, locked);
}
