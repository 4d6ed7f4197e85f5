/*
 * Supplies character tests, ASCII case changes and the measuring and copying of zero-ended UTF-16
 * text. Nothing here depends on the locale.
 */
#include "platform/EtlCharacters.h"

#include <QChar>

#include <algorithm>

namespace ETL_StringHelper {

namespace {

constexpr unsigned short ZERO_CHARACTER = 0;
constexpr int CASE_DISTANCE = 'a' - 'A';

} // namespace

// Two zero bytes, so it reads as empty text both as char and as UTF-16.
const void* const szNULL = &ZERO_CHARACTER;

bool chIsLeadbyte(const char*)
{
    return false;
}

bool chIsLeadbyte(const unsigned short* lpszText)
{
    // The second unit is read only after a high surrogate, which cannot be the final zero, so the
    // read stays inside the text.
    return QChar::isHighSurrogate(lpszText[0]) && QChar::isLowSurrogate(lpszText[1]);
}

bool chIsTrailbyte(const unsigned short* lpszBegin, const unsigned short* lpszPos)
{
    return lpszPos > lpszBegin && chIsLeadbyte(lpszPos - 1);
}

bool chIsWhiteSpace(int ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

int chLower(int ch)
{
    return ch >= 'A' && ch <= 'Z' ? ch + CASE_DISTANCE : ch;
}

int chUpper(int ch)
{
    return ch >= 'a' && ch <= 'z' ? ch - CASE_DISTANCE : ch;
}

int chReverse(int ch)
{
    return chLower(ch) != ch ? chLower(ch) : chUpper(ch);
}

int wcslen(const unsigned short* lpszText)
{
    int length = 0;
    while (lpszText[length] != 0)
        ++length;
    return length;
}

unsigned short* wcsncpy(unsigned short* lpszDes, const unsigned short* lpszSrc, int nCount)
{
    int copied = 0;
    for (; copied < nCount && lpszSrc[copied] != 0; ++copied)
        lpszDes[copied] = lpszSrc[copied];
    // Pads like the C function: "ab" with a count of 5 gets three zeros. A source of nCount units
    // or more leaves no final zero.
    std::fill_n(lpszDes + copied, nCount - copied, 0);
    return lpszDes;
}

} // namespace ETL_StringHelper
