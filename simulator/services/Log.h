// Where the simulator's log goes: warnings and errors to standard error, everything with PHONE_SIM_LOG=7.
#pragma once

#include <functional>
#include <string>

namespace sim {

// Hands every line, whatever its level, to the sink instead. An empty sink restores standard error.
void SetLogSink(std::function<void(const std::string& line)> sink);

} // namespace sim
