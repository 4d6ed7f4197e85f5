// What the date and time pages tell the phone's applications after a save.
#pragma once

// Always true, the answer of a save that got this far.
bool NotifyClockSettingsChanged();
