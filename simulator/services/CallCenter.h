// What the simulated call centre has been sent, as its server would see it. Kept in memory only.
#pragma once

#include "platform/CallCenter.h"

#include <optional>

namespace sim {

// The last login request, password included; none since the last power cycle.
const std::optional<ACDLogin>& LastCallCenterLogin();

} // namespace sim
