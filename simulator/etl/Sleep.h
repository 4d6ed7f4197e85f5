// Lets a test or a script skip the library's pauses.
#pragma once

#include <functional>

namespace sim {

// etlSleep hands its milliseconds to the handler instead of blocking. An empty handler restores real sleep.
void SetSleepHandler(std::function<void(int milliseconds)> handler);

} // namespace sim
