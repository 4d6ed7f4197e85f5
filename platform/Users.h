// The phone's three users: who is at the phone, what they may see, and how passwords and the PIN are checked.
#pragma once

#include <QMetaType>

#include <string>

enum UserMode : int { USER_MODE_USER = 0, USER_MODE_VAR = 1, USER_MODE_ADMIN = 2 };
Q_DECLARE_METATYPE(UserMode)

UserMode Setting_GetUserMode();
// The same for a caller that says when it cannot be read: false, with the out-parameter untouched, then.
[[nodiscard]] bool Setting_GetUserMode(UserMode* mode);
[[nodiscard]] bool Setting_SetUserMode(UserMode mode);

// "user", "var" or "admin": the name under which the mode's password is kept.
std::string Setting_GetUserNameByUserMode(UserMode mode);

// The name configured for that user, or the given one when there is none.
std::string Setting_GetUserDisplayName(const std::string& userName);

// Whether the current user may see the menu entry with this access key.
bool Setting_ShouldMenuShow(const std::string& key);

bool CommonUnits_IsPasswordMatched(const std::string& user, const std::string& password);

// The one-way form of a text, fit to be stored. It equals the reference, a stored form, exactly when the text is the
// secret behind that. An empty reference stands for the empty text.
std::string CommonUnits_EncryptedText(const std::string& text, const std::string& reference);
