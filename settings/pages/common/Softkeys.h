// Filling in softkeys.
#pragma once

#include "settings/frame/BaseDialog.h"

// The title is English; the icon is a file of the theme's softkey folder.
void SetSoftkey(CSoftKeyBarData& key, const char* action, const char* title, const char* icon);
// Takes the key off the bar.
void RemoveSoftkey(CSoftKeyBarData& key);
