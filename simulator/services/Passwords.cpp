#include "platform/Passwords.h"

#include "simulator/services/Users.h"

// The current password is proven here too, so that no caller can change a password without it.
bool NS_SETTING::CSetPasswordController::SetPassword(const std::string& user, const PasswordData& data) const
{
    return CommonUnits_IsPasswordMatched(user, data.currentPassword) && sim::SetUserPassword(user, data.newPassword);
}
