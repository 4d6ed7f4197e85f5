/*
 * Formats printf-style text into a fixed buffer. chVsprintf lets chFormatReader split the format
 * and fetch the arguments, and a Printer hands each item to snprintf with the space that is left.
 * The result is cut to fit and ends in a zero.
 */
#include "lib/ETLLib/_chFormat.h"
#include "platform/EtlText.h"

#include <algorithm>
#include <cstdio>

using ETL_StringHelper::chFormatItem;

namespace {

// Prints into what is left of a buffer. As with snprintf, each function returns the uncut length.
struct Printer
{
    char* buffer;
    size_t size;
    const chFormatItem& item;

    template <class T>
    int Print(const std::string& conversion, T value) const
    {
        // Width and precision are passed as arguments, so flags "-" and conversion "lld" give
        // "%-*.*lld". A negative precision counts as none in C, so one form serves items with and
        // without it.
        const std::string format = '%' + item.flags + "*.*" + conversion;
        return std::snprintf(buffer, size, format.c_str(), item.nWidth, item.nPrecision, value);
    }

    int PrintText(const void* text) const
    {
        if (!text)
            return Print("s", "(null)");
        if (!item.bWide)
            return Print("s", static_cast<const char*>(text));
        const chWString units(static_cast<const unsigned short*>(text), item.nPrecision);
        // The text is converted to UTF-8 before printing because the output buffer holds chars.
        return Print("s", ETL_MiscHelper::chW2UTF8(units.c_str()).c_str());
    }

    int PrintCharacter(long long code) const
    {
        const unsigned short wide[] = {static_cast<unsigned short>(code), 0};
        const char narrow[] = {static_cast<char>(code), 0};
        // A character is printed as a text of one unit, so that a wide one takes the same way to
        // UTF-8 as wide text.
        return item.bWide ? PrintText(wide) : PrintText(narrow);
    }

    int PrintItem() const
    {
        const std::string conversion(1, item.conversion);
        switch (item.kind) {
        case chFormatItem::LITERAL:
            return Print("s", conversion.c_str());
        case chFormatItem::CHARACTER:
            return PrintCharacter(std::get<long long>(item.argument));
        case chFormatItem::TEXT:
            return PrintText(std::get<const void*>(item.argument));
        case chFormatItem::INTEGER:
            // The value goes on in the type it is stored in, with "ll" before the conversion: 'd'
            // becomes "lld".
            return std::visit([&](auto value) { return Print("ll" + conversion, value); }, item.argument);
        case chFormatItem::REAL:
            return Print('L' + conversion, std::get<long double>(item.argument));
        case chFormatItem::POINTER:
            return Print(conversion, std::get<const void*>(item.argument));
        case chFormatItem::COUNT: // A format never gets to write to memory.
        case chFormatItem::UNKNOWN:
            break;
        }
        return 0;
    }
};

} // namespace

int ETL_StringHelper::chVsprintf(char* lpszBuffer, int nSize, const char* lpszFormat, va_list args)
{
    if (!lpszBuffer || nSize < 1 || !lpszFormat)
        return -1;

    // The buffer is emptied before the loop, so an empty format yields empty text and a length of
    // 0.
    int written = 0;
    *lpszBuffer = 0;
    for (chFormatReader reader(lpszFormat, args); !reader.AtEnd();) {
        const chFormatItem item = reader.ReadItem();
        const int length = Printer{lpszBuffer + written, static_cast<size_t>(nSize - written), item}.PrintItem();
        if (length < 0)
            return -1;
        // The length is uncut, so it is limited to the space before the final zero. With nSize 8
        // and 5 written, an item of 10 adds 2 and makes 7; later items then have room for the zero
        // alone.
        written += std::min(length, nSize - 1 - written);
    }
    return written;
}
