// The device as a whole.
#pragma once

constexpr int PHONE_TYPE_TOUCH = 23;

// Called while the library is being loaded, so it must not rely on any other static initialisation.
int CommonAPI_GetPhoneType();

constexpr int REBOOT_BY_USER = 1;

// Restarts the phone, after control has returned to the event loop.
void sysreboot(int reason);

enum ResetOptionType : int { RESET_CONFIGURATION = 1, RESET_USER_DATA = 2, RESET_ALL = 3 };

// Clears what the option names and restarts the phone.
bool CommonAPI_ResetToFatory(ResetOptionType option);

// Lights the screen and restarts the time after which it is dimmed.
void backlight_Reset();
