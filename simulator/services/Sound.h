// The simulator's own view of the sound service. It has no loudspeaker: a ring that plays is only remembered.
#pragma once

#include "platform/Sound.h"

namespace sim {

// The phone's own rings, and those that the user has added.
constexpr char FACTORY_RING_FOLDER[] = "/phone/resource/ring/";
constexpr char USER_RING_FOLDER[] = "/config/ring/";

// The ring that plays now, or "".
std::string PlayingRing();

// Whether a key press clicks now: the stored setting, unless something silences it for the time being.
bool KeyClicksSound();

} // namespace sim
