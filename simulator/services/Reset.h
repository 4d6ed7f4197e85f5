// What a power cycle does to the services: all that is not stored is forgotten.
#pragma once

#include <functional>

namespace sim {

// A service that holds state in memory defines one of these beside it:
//     const sim::ResetHook g_reset([] { g_cache.clear(); });
// Hooks run in no particular order, so a hook only forgets; it neither reads settings nor posts messages.
struct ResetHook
{
    explicit ResetHook(std::function<void()> forget);
};

// Drops pending requests and messages, runs every hook, and has the settings read from their file again.
void ResetServices();

} // namespace sim
