// Starting and restarting the phone.
#pragma once

namespace sim {

// Before the QApplication is created. Without a display the screen is drawn off-screen.
void PrepareEnvironment(bool display);

// Shows the idle screen of the phone whose root is mounted. Further calls do nothing.
void StartShell();
// Closes every window and box. Call it before the QApplication goes.
void StopShell();

// Shows the whole interface in the language that the settings name.
void ApplyLanguage();
// A power cycle, at once: only what is stored survives.
void Restart();
// How often sysreboot() has restarted the phone.
int RebootCount();

} // namespace sim
