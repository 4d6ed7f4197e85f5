// Reference-counted, copy-on-write strings: chString holds UTF-8, chWString UTF-16. Counts and indexes are in code
// units. The reference count is not atomic, so a string and its copies belong to one thread.
#pragma once

#include "platform/EtlCharacters.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace ETL_StringHelper {

// As a count: up to the terminator. As a block's length: not measured yet.
constexpr int LENGTH_UNKNOWN = -1;

template <class T>
int chStrlen(const T* lpszText);

// Pads a shorter source with zeros and, unlike strncpy, also writes a terminator at lpszDes[nCount].
template <class T>
T* chStrncpy(T* lpszDes, const T* lpszSrc, int nCount);

// The header of a block, directly followed by the text. Every character from the length to the capacity is zero.
template <class T>
struct chStringDataT
{
    int m_nCapacity;
    int m_nReferenceCount;
    int m_nLength;

    T* GetText() { return reinterpret_cast<T*>(this + 1); }
};

template <class T>
class chReferenceStringT
{
public:
    chReferenceStringT() = default;
    chReferenceStringT(const T* lpszText, int nCount = LENGTH_UNKNOWN) { CopyTextFrom(lpszText, nCount); }
    chReferenceStringT(const T& ch, int nRepeat);
    template <class U = T, class = std::enable_if_t<std::is_same_v<U, char>>>
    chReferenceStringT(const std::string& text) : chReferenceStringT(text.c_str())
    {}
    chReferenceStringT(const chReferenceStringT& other) noexcept { CopyFromObject(other); }
    ~chReferenceStringT() { Release(); }

    chReferenceStringT& operator=(const chReferenceStringT& other) noexcept;
    chReferenceStringT& operator=(const T* lpszText);
    chReferenceStringT& operator+=(const chReferenceStringT& other);

    // Never null.
    const T* c_str() const { return m_lpszStringData; }
    const T* begin() const { return m_lpszStringData; }
    const T* end() const { return m_lpszStringData + GetLength(); }
    bool empty() const { return *m_lpszStringData == 0; }
    int GetLength() const;

    // Zero outside the text.
    T operator[](int iIndex) const;

    // Negative, zero or positive, by the unsigned order of the code units.
    int Compare(const T* lpszText) const;

    // The source of these may lie in the string's own block.
    void CopyFromObject(const chReferenceStringT& other) noexcept;
    void CopyTextFrom(const T* lpszText, int nCount = LENGTH_UNKNOWN);
    void AppendTextFrom(const T* lpszText, int nCount = LENGTH_UNKNOWN);

    // A private block is kept for reuse.
    void Clear();

    // Makes the block private and able to hold nSize characters, cutting a longer text; a negative size keeps the
    // text. Whoever then writes into the block sets its length, or LENGTH_UNKNOWN.
    chStringDataT<T>* PrepareTextBuffer(int nSize);

    // Up to nCount letters from the code unit iFirst on; a surrogate pair is one letter.
    chReferenceStringT MidLetters(int iFirst, int nCount) const;
    void RemoveAt(int iIndex, int nCount);
    void TrimBothWhiteSpace();

    // From left to right; what a replacement produces is not searched again.
    void Replace(const T* lpszOldText, const T* lpszNewText);

    // For byte strings only. The format is one of chVsprintf; one that cannot be printed gives the empty string.
    bool FormatV(const char* lpszFormat, va_list args);

    friend bool operator==(const chReferenceStringT& left, const chReferenceStringT& right)
    {
        return left.GetLength() == right.GetLength() && left.Compare(right.c_str()) == 0;
    }
    friend bool operator!=(const chReferenceStringT& left, const chReferenceStringT& right) { return !(left == right); }
    friend bool operator<(const chReferenceStringT& left, const chReferenceStringT& right)
    {
        return left.Compare(right.c_str()) < 0;
    }
    friend chReferenceStringT operator+(chReferenceStringT left, const chReferenceStringT& right)
    {
        return left += right;
    }

private:
    static T* EmptyText() { return static_cast<T*>(const_cast<void*>(szNULL)); }
    static void ReleaseStringData(chStringDataT<T>* pStringData);

    // Null while the string has no block.
    chStringDataT<T>* GetStringData() const;
    void Release();
    void Detach(int nSize);
    chReferenceStringT PinIfInside(const T* lpszText) const;

    T* m_lpszStringData = EmptyText();
};

template <>
bool chReferenceStringT<char>::FormatV(const char* lpszFormat, va_list args);

template <class T>
chReferenceStringT<T> fmtString(const T* lpszFormat, ...)
{
    chReferenceStringT<T> strResult;
    va_list args;
    va_start(args, lpszFormat);
    strResult.FormatV(lpszFormat, args);
    va_end(args);
    return strResult;
}

// Refers to a text that outlives it, such as a literal, and compares by content.
template <class T>
class chConstTextT
{
public:
    chConstTextT(const T* lpszText = nullptr) : m_lpszText(lpszText ? lpszText : static_cast<const T*>(szNULL)) {}

    const T* c_str() const { return m_lpszText; }
    int GetLength() const { return chStrlen(m_lpszText); }

    friend bool operator==(chConstTextT left, chConstTextT right)
    {
        return std::strcmp(left.c_str(), right.c_str()) == 0;
    }
    friend bool operator<(chConstTextT left, chConstTextT right)
    {
        return std::strcmp(left.c_str(), right.c_str()) < 0;
    }

private:
    const T* m_lpszText;
};

} // namespace ETL_StringHelper

using chString = ETL_StringHelper::chReferenceStringT<char>;
using chWString = ETL_StringHelper::chReferenceStringT<unsigned short>;
