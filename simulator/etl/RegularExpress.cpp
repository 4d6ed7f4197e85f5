/*
 * Small helpers for matching patterns: set membership, reading numbers and expanding the digit
 * alias.
 */
#include "platform/EtlRegularExpress.h"

#include <cctype>
#include <cstring>

namespace ETL_RegularExpressHelper {

bool reFind(const char* lpszSet, int ch)
{
    // strchr would also find the set's own final zero, so a zero character is ruled out first.
    return ch != 0 && std::strchr(lpszSet, ch) != nullptr;
}

const char* reGetDigitValue(const char* lpszText, int& nValue, int nBase)
{
    static const char digits[] = "0123456789abcdef";
    unsigned value = 0;
    const char* position = lpszText;
    // Searching just nBase digits rejects larger ones. In base 16, "1fg" gives 31 and stops at
    // 'g'; without any digit the value is -1 and the position does not move.
    while (const void* digit = std::memchr(digits, std::tolower(static_cast<unsigned char>(*position)), nBase)) {
        value = value * nBase + static_cast<unsigned>(static_cast<const char*>(digit) - digits);
        ++position;
    }
    nValue = position == lpszText ? -1 : static_cast<int>(value);
    return position;
}

const char* reGetAdvanceAlias(const char* lpszText, int* pnAliasLength)
{
    if (std::strncmp(lpszText, "\\d", 2) != 0)
        return nullptr;
    *pnAliasLength = 2;
    return "[0-9]";
}

} // namespace ETL_RegularExpressHelper
