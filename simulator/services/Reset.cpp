/*
 * Collects the hooks that services register and runs them before the settings store reloads.
 */
#include "simulator/services/Reset.h"

#include "simulator/services/SettingsStore.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& Hooks()
{
    // Created at first use, because hooks register from globals of other files, whose construction
    // order is not fixed.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

} // namespace

sim::ResetHook::ResetHook(std::function<void()> forget)
{
    Hooks().push_back(std::move(forget));
}

void sim::ResetServices()
{
    for (const auto& forget : Hooks())
        forget();
    Store().Reload();
}
