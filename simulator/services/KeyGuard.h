// The simulator's own access to the keypad lock.
#pragma once

#include "platform/KeyGuard.h"

namespace sim {

// The state is stored, so a restart is no way round the PIN.
[[nodiscard]] bool SetKeypadLocked(bool locked);

} // namespace sim
