// The simulator's own view of the screen's services.
#pragma once

#include "platform/Display.h"

namespace sim {

// Where the user's own wallpapers are kept; they can be deleted.
constexpr char USER_WALLPAPER_FOLDER[] = "/data/wallpaper/";

// The level at which the screen is lit now, 1 to 10, or 0 while it is off.
int BacklightLevel();
// Whether the backlight service follows its own events, or leaves the level that a page set.
bool BacklightEventsOpen();

} // namespace sim
