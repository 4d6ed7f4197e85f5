/*
 * Turns a printf format and its arguments into a string by estimating the room first and printing
 * afterwards. The reader walks the format and takes the arguments in step with it, one item at a
 * time, and the estimate adds up room for the items. FormatV prints into a buffer of that size,
 * doubles it when the text did not fit, and then takes over the result. Reading and printing use
 * separate copies of the argument list, since going through one consumes it.
 */
#include "lib/ETLLib/_chFormat.h"

#include "lib/ETLLib/_chCheck.h"
#include "lib/ETLLib/_chString.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

using ETL_TraceHelper::checkString;

namespace ETL_StringHelper {

enum class chFormatReader::Size { Usual, Char, Short, Long, LongLong, I64, Widest, Pointer, LongDouble };

namespace {

// Room that is set aside for an item of each kind, whatever its value.
constexpr long long ROOM_CHARACTER = 2;
constexpr long long ROOM_NULL_TEXT = 6;
constexpr long long ROOM_INTEGER = 32;
constexpr long long ROOM_REAL = 128;
constexpr long long ROOM_FIXED_POINT = 312;
constexpr long long ROOM_BASE_PREFIX = 2;
// Half the range of int, so that a size below it, and the 2 added when printing, still fit an int.
constexpr long long ROOM_LIMIT = std::numeric_limits<int>::max() / 2;

bool IsOneOf(char ch, const char* lpszSet)
{
    // strchr also finds the terminator of the set, so without the first test the end of a format
    // would count as a member.
    return ch != 0 && std::strchr(lpszSet, ch);
}

chFormatItem::Kind KindOf(char conversion)
{
    static constexpr std::pair<const char*, chFormatItem::Kind> KINDS[] = {
        {"cC", chFormatItem::CHARACTER}, {"sS", chFormatItem::TEXT},   {"diouxX", chFormatItem::INTEGER},
        {"aAeEfgG", chFormatItem::REAL}, {"p", chFormatItem::POINTER}, {"n", chFormatItem::COUNT},
    };
    for (const auto& [lpszConversions, kind] : KINDS) {
        if (IsOneOf(conversion, lpszConversions))
            return kind;
    }
    return chFormatItem::UNKNOWN;
}

template <class TSigned, class TPassed>
void StoreInteger(chFormatItem& item, TPassed value)
{
    // Narrows the passed value to the size the directive names before widening it again. With
    // "%hhd" 200 becomes -56, and with "%hhu" 300 becomes 44.
    if (IsOneOf(item.conversion, "di"))
        item.argument = static_cast<long long>(static_cast<TSigned>(value));
    else
        item.argument = static_cast<unsigned long long>(static_cast<std::make_unsigned_t<TSigned>>(value));
}

// With a precision the text need not be terminated.
template <class T>
long long CountUnits(const void* pText, int nPrecision)
{
    long long nCount = 0;
    // A negative precision never equals the count, so the text is then read up to its terminator.
    // With a precision of 3, the fourth unit is not touched.
    while (nCount != nPrecision && static_cast<const T*>(pText)[nCount] != 0)
        ++nCount;
    return nCount;
}

long long EstimateText(const chFormatItem& item)
{
    const void* pText = std::get<const void*>(item.argument);
    if (!pText)
        return ROOM_NULL_TEXT;
    // UTF-16 text is given two bytes a unit, so 5 units make 10. Empty text still counts as 1.
    return std::max(1LL, item.bWide ? 2 * CountUnits<unsigned short>(pText, item.nPrecision)
                                    : CountUnits<char>(pText, item.nPrecision));
}

long long EstimateItem(const chFormatItem& item)
{
    const long long nWidth = item.nWidth;
    const long long nPrecision = std::max(item.nPrecision, 0);
    switch (item.kind) {
    case chFormatItem::LITERAL:
        return 1;
    case chFormatItem::CHARACTER:
    case chFormatItem::TEXT: {
        const long long nLength = item.kind == chFormatItem::TEXT ? EstimateText(item) : ROOM_CHARACTER;
        // For "%10.3s" with "abcdef" the text counts 3 and the width raises that to 10. A
        // precision of 0 is treated here like none, which can only make the estimate larger.
        return std::max(nWidth, nPrecision != 0 ? std::min(nLength, nPrecision) : nLength);
    }
    case chFormatItem::INTEGER:
    case chFormatItem::POINTER:
        // "%20.15d" gets 35, while "%8d" stays at the minimum of 32.
        return std::max(ROOM_INTEGER, nWidth + nPrecision);
    case chFormatItem::REAL:
        // Fixed notation writes out all the digits before the point, so it starts from a larger
        // allowance: "%.10f" gets 322. The width is left out in that case.
        return std::max(ROOM_REAL, nPrecision + (item.conversion == 'f' ? ROOM_FIXED_POINT : nWidth));
    case chFormatItem::UNKNOWN:
        checkString(false, 735, "FALSE");
        break;
    case chFormatItem::COUNT:
        break;
    }
    return 0;
}

long long EstimateLength(const char* lpszFormat, va_list args)
{
    long long nMaxLen = 0;
    for (chFormatReader reader(lpszFormat, args); !reader.AtEnd();) {
        const chFormatItem item = reader.ReadItem();
        if (item.bI64)
            checkString(false, 552, "FALSE");
        // The '#' flag can put a prefix before the number, which the item's own estimate leaves
        // out.
        nMaxLen += EstimateItem(item) + ROOM_BASE_PREFIX * std::count(item.flags.begin(), item.flags.end(), '#');
    }
    return nMaxLen;
}

} // namespace

chFormatReader::chFormatReader(const char* lpszFormat, va_list args) : m_lpszFormat(lpszFormat)
{
    va_copy(m_args, args);
}

chFormatReader::~chFormatReader()
{
    // Each va_copy needs its own va_end, which is also why readers cannot be copied.
    va_end(m_args);
}

chFormatItem chFormatReader::ReadItem()
{
    chFormatItem item;
    item.conversion = *m_lpszFormat++;
    // "%%" comes out as a literal whose character is '%'. Skip is tried only after a first '%'.
    if (item.conversion != '%' || Skip("%"))
        return item;

    // The order is that of the directive. Widths and precisions given as '*' must be taken from
    // the arguments before the value itself.
    ReadLayout(item);
    const Size size = ReadSize();
    // A format that ends inside a directive gives conversion 0, hence UNKNOWN, and the position
    // stays on the terminator.
    item.conversion = AtEnd() ? '\0' : *m_lpszFormat++;
    item.kind = KindOf(item.conversion);
    // "%ls" and "%S" are wide, "%s" and "%hS" are not.
    item.bWide = size == Size::Long || (size != Size::Short && IsOneOf(item.conversion, "CS"));
    item.bI64 = size == Size::I64;
    ReadArgument(item, size);
    return item;
}

bool chFormatReader::Skip(const char* lpszText)
{
    const size_t nLength = std::strlen(lpszText);
    if (std::strncmp(m_lpszFormat, lpszText, nLength) != 0)
        return false;
    m_lpszFormat += nLength;
    return true;
}

// 0 without digits, negative when they do not fit.
int chFormatReader::ReadNumber()
{
    checkString(m_lpszFormat != nullptr, 379, "lpszText != NULL && ibase >= 2 && ibase < 36");
    const char* lpszDigits = m_lpszFormat;
    m_lpszFormat += std::strspn(lpszDigits, "0123456789");
    int nValue = 0;
    // Without digits from_chars fails and leaves nValue at 0, so that case needs no test of its
    // own.
    return std::from_chars(lpszDigits, m_lpszFormat, nValue).ec == std::errc::result_out_of_range ? -1 : nValue;
}

void chFormatReader::ReadLayout(chFormatItem& item)
{
    while (IsOneOf(*m_lpszFormat, "#-+0 "))
        item.flags += *m_lpszFormat++;

    if (Skip("*")) {
        const int nWidth = va_arg(m_args, int);
        // A negative width argument means left alignment: -8 becomes the flag '-' and width 8.
        if (nWidth < 0)
            item.flags += '-';
        // The lowest int has no positive counterpart, so it is raised by one before std::abs.
        item.nWidth = std::abs(std::max(nWidth, -std::numeric_limits<int>::max()));
    } else if (const int nWidth = ReadNumber(); checkString(nWidth >= 0, 523, "nWidth >= 0")) {
        item.nWidth = nWidth;
    }

    if (Skip(".*")) {
        // A negative argument is kept and so counts as no precision, whereas "." without digits
        // gives 0.
        item.nPrecision = va_arg(m_args, int);
    } else if (Skip(".")) {
        item.nPrecision = ReadNumber();
        checkString(item.nPrecision >= 0, 541, "nPrecision >= 0");
    }
}

chFormatReader::Size chFormatReader::ReadSize()
{
    // The first match wins, so longer prefixes stand before their own beginnings. If "h" came
    // before "hh", "%hhd" would leave an 'h' to be read as the conversion.
    static constexpr std::pair<const char*, Size> PREFIXES[] = {
        {"I64", Size::I64}, {"hh", Size::Char},      {"h", Size::Short},   {"ll", Size::LongLong},
        {"l", Size::Long},  {"j", Size::Widest},     {"z", Size::Pointer}, {"t", Size::Pointer},
        {"F", Size::Usual}, {"L", Size::LongDouble}, {"N", Size::Usual},
    };
    for (const auto& [lpszPrefix, size] : PREFIXES) {
        if (Skip(lpszPrefix))
            return size;
    }
    return Size::Usual;
}

void chFormatReader::ReadArgument(chFormatItem& item, Size size)
{
    switch (item.kind) {
    case chFormatItem::CHARACTER:
        // Types smaller than int are promoted when passed through "...", so they have to be
        // fetched as int; the same holds for "hh" and "h" integers.
        item.argument = static_cast<long long>(va_arg(m_args, int));
        break;
    case chFormatItem::INTEGER:
        ReadInteger(item, size);
        break;
    case chFormatItem::REAL:
        item.argument = size == Size::LongDouble ? va_arg(m_args, long double) : va_arg(m_args, double);
        break;
    case chFormatItem::TEXT:
    case chFormatItem::POINTER:
    case chFormatItem::COUNT:
        item.argument = va_arg(m_args, const void*);
        break;
    case chFormatItem::LITERAL:
    case chFormatItem::UNKNOWN:
        break;
    }
}

void chFormatReader::ReadInteger(chFormatItem& item, Size size)
{
    switch (size) {
    case Size::Char:
        return StoreInteger<signed char>(item, va_arg(m_args, int));
    case Size::Short:
        return StoreInteger<short>(item, va_arg(m_args, int));
    case Size::Long:
        return StoreInteger<long>(item, va_arg(m_args, long));
    case Size::LongLong:
    case Size::I64:
        return StoreInteger<long long>(item, va_arg(m_args, long long));
    case Size::Widest:
        return StoreInteger<std::intmax_t>(item, va_arg(m_args, std::intmax_t));
    case Size::Pointer:
        return StoreInteger<std::ptrdiff_t>(item, va_arg(m_args, std::ptrdiff_t));
    case Size::Usual:
    case Size::LongDouble:
        return StoreInteger<int>(item, va_arg(m_args, int));
    }
}

// The result is built apart, since the format or an argument may be this string's own text.
template <>
bool chReferenceStringT<char>::FormatV(const char* lpszFormat, va_list args)
{
    if (!checkString(lpszFormat != nullptr, 472, "lpszFormat != NULL"))
        lpszFormat = "";

    // The estimate can fall short, as for "%400f" or UTF-16 that takes three bytes a unit. Printing one character
    // beyond it, for which every block has a spare byte, shows when it did.
    chString strResult;
    int nActualSize = -1;
    long long nMaxLen = EstimateLength(lpszFormat, args);
    for (; nMaxLen < ROOM_LIMIT; nMaxLen = 2 * nMaxLen + ROOM_INTEGER) {
        const int nRoom = static_cast<int>(nMaxLen);
        va_list argsCopy;
        // Printing consumes the list, so each attempt needs a fresh copy.
        va_copy(argsCopy, args);
        // For "%400f" the first attempt has room for 312 characters. The result exceeds that, and
        // the next attempt gets 2 * 312 + 32 = 656.
        nActualSize = chVsprintf(strResult.PrepareTextBuffer(nRoom)->GetText(), nRoom + 2, lpszFormat, argsCopy);
        va_end(argsCopy);
        if (nActualSize <= nRoom)
            break;
    }

    if (checkString(nMaxLen < ROOM_LIMIT && nActualSize >= 0, 1409, "nActualSize <= nMaxLen && nActualSize >= 0")) {
        // The characters were written behind the string's back, so its length has to be set by
        // hand. The assignment then shares the block instead of copying the text.
        strResult.PrepareTextBuffer(nActualSize)->m_nLength = nActualSize;
        *this = strResult;
    } else {
        Clear();
    }
    return true;
}

} // namespace ETL_StringHelper
