// Who has the keypad.
#pragma once

namespace sim {

// Gives the focus back to the top window, unless a popup box is open.
void RestoreFocus();

} // namespace sim
