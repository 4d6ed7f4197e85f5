// What the string templates need to know about characters. Byte text is UTF-8, 16-bit text is UTF-16.
#pragma once

#include <cstdarg>

namespace ETL_StringHelper {

// The shared empty text: a zero character of either width.
extern const void* const szNULL;

// Whether a two-unit character begins here: never in UTF-8, at a complete surrogate pair in UTF-16.
bool chIsLeadbyte(const char* lpszText);
bool chIsLeadbyte(const unsigned short* lpszText);
bool chIsTrailbyte(const unsigned short* lpszBegin, const unsigned short* lpszPos);

// These know ASCII only, so they are safe on single bytes of UTF-8. chReverse swaps the case.
bool chIsWhiteSpace(int ch);
int chLower(int ch);
int chUpper(int ch);
int chReverse(int ch);

int wcslen(const unsigned short* lpszText);
unsigned short* wcsncpy(unsigned short* lpszDes, const unsigned short* lpszSrc, int nCount);

// printf, in which "%ls" and "%S" take UTF-16, "%hs" takes bytes and "I64" marks a 64-bit integer. Writes at most
// nSize characters including the terminator, and returns how many stand before it; negative on failure.
int chVsprintf(char* lpszBuffer, int nSize, const char* lpszFormat, va_list args);

} // namespace ETL_StringHelper
