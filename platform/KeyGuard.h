// The keypad lock.
#pragma once

#include <string>

enum KEY_GUARD_TYPE : int { KEY_GUARD_ALL_KEYS = 0, KEY_GUARD_FUNCTION_KEYS = 1, KEY_GUARD_MENU_KEY = 2 };

// Whether the keypad can be locked. Disabling the lock also unlocks the keypad.
bool keyGuard_IsEnable();
[[nodiscard]] bool keyGuard_Enable(bool enable);

KEY_GUARD_TYPE keyGuard_GetKeyGuardType();
[[nodiscard]] bool keyGuard_SetKeyGuardType(KEY_GUARD_TYPE type);

// The same for a caller that says when they cannot be read: false, with the out-parameter untouched, then.
[[nodiscard]] bool keyGuard_IsEnable(bool* enabled);
[[nodiscard]] bool keyGuard_GetKeyGuardType(KEY_GUARD_TYPE* type);

// Whether it is locked now.
bool keyGuard_IsLock();

// The PIN's stored form, as a reference for CommonUnits_EncryptedText; empty when no PIN is set.
std::string keyGuard_GetUnlockPIN();
