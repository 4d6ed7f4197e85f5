// The device as a whole.
#pragma once

constexpr int PHONE_TYPE_TOUCH = 23;

// Called while the library is being loaded, so it must not rely on any other static initialisation.
int CommonAPI_GetPhoneType();
