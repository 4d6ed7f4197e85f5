// Reads a printf format together with its arguments, so that sizing a result and printing it agree on both.
#pragma once

#include <cstdarg>
#include <string>
#include <variant>

namespace ETL_StringHelper {

// One directive, or one literal character.
struct chFormatItem
{
    enum Kind { LITERAL, CHARACTER, TEXT, INTEGER, REAL, POINTER, COUNT, UNKNOWN };

    Kind kind = LITERAL;
    char conversion = 0; // Of a literal: the character itself.
    std::string flags;
    int nWidth = 0;
    int nPrecision = -1; // Negative when there is none.
    bool bWide = false;  // The text or character is UTF-16.
    bool bI64 = false;
    std::variant<long long, unsigned long long, long double, const void*> argument;
};

class chFormatReader
{
public:
    // Works on a copy of the arguments.
    chFormatReader(const char* lpszFormat, va_list args);
    ~chFormatReader();
    chFormatReader(const chFormatReader&) = delete;
    chFormatReader& operator=(const chFormatReader&) = delete;

    bool AtEnd() const { return *m_lpszFormat == 0; }
    chFormatItem ReadItem();

private:
    enum class Size;

    bool Skip(const char* lpszText);
    int ReadNumber();
    void ReadLayout(chFormatItem& item);
    Size ReadSize();
    void ReadArgument(chFormatItem& item, Size size);
    void ReadInteger(chFormatItem& item, Size size);

    const char* m_lpszFormat;
    va_list m_args;
};

} // namespace ETL_StringHelper
