// Conversions between the two string widths, and splitting. A null text counts as empty.
#pragma once

#include "lib/ETLLib/_chString.h"

namespace ETL_MiscHelper {

chWString chUTF82W(const char* lpszText);
chString chW2UTF8(const unsigned short* lpszText);

// One code unit for each byte, without decoding.
chWString simpA2W(const char* lpszText);

} // namespace ETL_MiscHelper

namespace ETL_StringHelper {

// The text up to the first of the token characters, or all of it. Moves lpszText past the phrase and that character.
chString etlPeekPhraseByCharToken(const char*& lpszText, const char* lpszTokens);

} // namespace ETL_StringHelper
