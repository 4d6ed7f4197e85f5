// The phone's support for Hebrew.
#pragma once

// True when the user may type Hebrew, and fields that hold it read from right to left.
bool CommonUnits_GetEnableHebrew();
