// What the regular-expression parser needs of the platform.
#pragma once

namespace ETL_RegularExpressHelper {

// False for the terminator.
bool reFind(const char* lpszSet, int ch);
// Returns the position after the digits; without any, the value is -1. Only the low 32 bits of a value are kept.
const char* reGetDigitValue(const char* lpszText, int& nValue, int nBase);
// The expansion of a backslash alias such as \d, or null.
const char* reGetAdvanceAlias(const char* lpszText, int* pnAliasLength);

} // namespace ETL_RegularExpressHelper
