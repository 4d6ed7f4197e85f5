// The shell's own notes.
#pragma once

#include <QString>

namespace sim {

// Shows a note that closes itself, and returns when it has. The text is shown as it is given.
void ShowNote(const QString& text);

// Says that a part of the phone, named in English, lies outside the simulator.
void ShowNotSimulated(const char* part);

} // namespace sim
