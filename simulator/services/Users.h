// The simulator's own access to the login passwords.
#pragma once

#include "platform/Users.h"

namespace sim {

// False for an unknown user, or when the password's hash cannot be stored.
[[nodiscard]] bool SetUserPassword(const std::string& user, const std::string& password);

} // namespace sim
