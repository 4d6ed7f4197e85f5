// The phone's clock.
#pragma once

#include <ctime>

// What the phone's clock shows, in seconds since 1970: the time zone is included, so days begin at multiples of 86400.
time_t netGetLocalTime();
