// The shell's own notes.
#pragma once

namespace sim {

// Says that a part of the phone, named in English, lies outside the simulator. Returns when the note has closed.
void ShowNotSimulated(const char* part);

} // namespace sim
