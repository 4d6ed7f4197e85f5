// What the date and time pages tell the phone's applications after a save.
#pragma once

void NotifyClockSettingsChanged();
