// The controller that changes the login password of one of the phone's users (see platform/Users.h).
#pragma once

#include "platform/Singleton.h"

#include <string>

struct PasswordData
{
    std::string currentPassword;
    std::string newPassword;
};

namespace NS_SETTING {

class CSetPasswordController : public Singleton<CSetPasswordController>
{
public:
    // False, with nothing changed, unless the current password is the user's.
    [[nodiscard]] bool SetPassword(const std::string& user, const PasswordData& data) const;
};

} // namespace NS_SETTING
