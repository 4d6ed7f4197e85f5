// The phone's fonts.
#pragma once

namespace sim {

// Registers the files of the font folder with Qt, and names the faces that stand in for the default font.
void InstallFonts();

} // namespace sim
