/*
 * Implements a reference-counted string whose pointer leads straight to its text, with a header of
 * capacity, reference count and length just before it. Assigning one string to another shares the
 * block. Methods that write text call PrepareTextBuffer first, which makes the block private and
 * large enough, and they set the new length themselves afterwards. The length may be unknown, in
 * which case GetLength measures it and stores it in the header. Empty strings may have no block
 * and then point at a common empty text.
 */
#include "lib/ETLLib/_chString.h"

#include "lib/ETLLib/_chAlloc.h"

#include <algorithm>
#include <functional>
#include <limits>

using ETL_TraceHelper::checkString;

namespace ETL_StringHelper {

namespace {

constexpr int CAPACITY_STEP = 16;
// The header, the terminator and the spare bytes after it.
constexpr int BLOCK_OVERHEAD = 16;

template <class T>
constexpr bool IS_BYTE = std::is_same_v<T, char>;

int CapacityFor(int nSize)
{
    // A size of 0 or less still gives 16, and 17 gives 32.
    return ETL_AllocHelper::RoundUp(std::max(nSize, 1), CAPACITY_STEP);
}

template <class T>
bool textEMPTY(const T* lpszText)
{
    return !lpszText || *lpszText == 0;
}

// Grows a private block, or makes one from null.
template <class T>
chStringDataT<T>* GrowBlock(chStringDataT<T>* pStringData, int nCapacity)
{
    // The header is copied beforehand because realloc may move or release the old block. A missing
    // block counts as one with no capacity and no text.
    const chStringDataT<T> old = pStringData ? *pStringData : chStringDataT<T>{0, 1, 0};
    const int nBytes = nCapacity * static_cast<int>(sizeof(T)) + BLOCK_OVERHEAD;
    auto* pNewStringData = static_cast<chStringDataT<T>*>(dynamicAlloc::realloc(pStringData, nBytes));
    checkString(pNewStringData != nullptr, 1597, "pNewStringData != NULL");
    *pNewStringData = {nCapacity, 1, old.m_nLength};
    // Zeroes the added room and the terminator after it: growing from 16 to 32 clears units 16 to
    // 32. Text written later is thus terminated wherever it stops.
    std::fill(pNewStringData->GetText() + old.m_nCapacity, pNewStringData->GetText() + nCapacity + 1, 0);
    return pNewStringData;
}

template <class T>
void CutText(chStringDataT<T>* pStringData, int nSize)
{
    // With an unknown length, text may reach up to the capacity, so that whole range counts as
    // used. Cutting a length of 10 to 4 zeroes units 4 to 9; a size beyond the text changes
    // nothing.
    const int nUsed = pStringData->m_nLength == LENGTH_UNKNOWN ? pStringData->m_nCapacity : pStringData->m_nLength;
    if (nSize < nUsed)
        std::fill(pStringData->GetText() + nSize, pStringData->GetText() + nUsed, 0);
    pStringData->m_nLength = std::min(pStringData->m_nLength, nSize);
}

template <class T>
const T* NextLetter(const T* szThis)
{
    checkString(szThis != nullptr, 62, "szThis != NULL");
    return szThis + (chIsLeadbyte(szThis) ? 2 : 1);
}

template <class T>
bool IsInsideLetter([[maybe_unused]] const T* lpszBegin, [[maybe_unused]] const T* lpszPos)
{
    if constexpr (IS_BYTE<T>)
        return false;
    else
        return chIsTrailbyte(lpszBegin, lpszPos);
}

template <class T>
int CompareUnits(const T* s1, const T* s2, int nCount)
{
    using Unit = std::make_unsigned_t<T>;
    for (; nCount > 0; --nCount, ++s1, ++s2) {
        // Units are compared as unsigned, so a char of 0xE9 sorts after 'z' even where char is
        // signed. Reaching the terminator in both texts gives 0.
        if (*s1 != *s2 || *s1 == 0)
            return static_cast<Unit>(*s1) - static_cast<Unit>(*s2);
    }
    return 0;
}

template <class T>
const T* FindText(const T* lpszText, const T* lpszSubText, int nCount)
{
    checkString(lpszText && !textEMPTY(lpszSubText), 235, "lpszText != NULL && !textEMPTY(lpszSubText)");
    // Moves on by whole letters, so a match cannot begin at the second unit of a two-unit letter.
    // nCount is the length of lpszSubText, which must not be empty, as an empty text would match
    // at once.
    for (; !textEMPTY(lpszText); lpszText = NextLetter(lpszText)) {
        checkString(lpszSubText && nCount >= 0, 175, "s1 != NULL && s2 != NULL && nCount >= 0");
        if (CompareUnits(lpszText, lpszSubText, nCount) == 0)
            return lpszText;
    }
    return nullptr;
}

template <class T>
const T* SkipWhiteSpaceBackwards(const T* lpszBegin, const T* lpszEnding)
{
    checkString(lpszBegin && lpszEnding >= lpszBegin, 141, "lpszBegin != NULL && lpszEnding >= lpszBegin");
    // The end is exclusive, so the result points just behind the last character that is kept.
    while (lpszEnding > lpszBegin && chIsWhiteSpace(lpszEnding[-1]))
        --lpszEnding;
    return lpszEnding;
}

} // namespace

template <class T>
int chStrlen(const T* lpszText)
{
    if (!checkString(lpszText != nullptr, 92, "lpszText != NULL"))
        return 0;
    if constexpr (IS_BYTE<T>)
        return static_cast<int>(std::strlen(lpszText));
    else
        return wcslen(lpszText);
}

template <class T>
T* chStrncpy(T* lpszDes, const T* lpszSrc, int nCount)
{
    if (!checkString(lpszSrc && lpszDes && nCount >= 0, 111, "lpszSrc != NULL && lpszDes != NULL && nCount >= 0") ||
        lpszDes == lpszSrc || nCount == 0)
        return lpszDes;
    // Like strncpy, the rest of the nCount characters is zero-filled; the terminator after them is always written.
    int copied = 0;
    for (; copied < nCount && lpszSrc[copied]; ++copied)
        lpszDes[copied] = lpszSrc[copied];
    // Copying "ab" with nCount 5 puts zeros at 2 to 5, so the destination needs room for nCount +
    // 1 units. A count of 0 has already returned without writing.
    std::fill(lpszDes + copied, lpszDes + nCount + 1, T(0));
    return lpszDes;
}

template <class T>
chReferenceStringT<T>::chReferenceStringT(const T& ch, int nRepeat)
{
    checkString(nRepeat >= 0, 1491, "nRepeat >= 0");
    if (nRepeat < 1)
        return;
    // Repeating the zero character reserves the room but leaves the text empty.
    PrepareTextBuffer(nRepeat)->m_nLength = ch == 0 ? 0 : nRepeat;
    std::fill_n(m_lpszStringData, nRepeat, ch);
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::operator=(const chReferenceStringT& other) noexcept
{
    if (this != &other)
        CopyFromObject(other);
    return *this;
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::operator=(const T* lpszText)
{
    CopyTextFrom(lpszText);
    return *this;
}

template <class T>
chReferenceStringT<T>& chReferenceStringT<T>::operator+=(const chReferenceStringT& other)
{
    AppendTextFrom(other.c_str(), other.GetLength());
    return *this;
}

template <class T>
int chReferenceStringT<T>::GetLength() const
{
    chStringDataT<T>* pStringData = GetStringData();
    if (!pStringData)
        return 0;
    // The measured length goes into the shared header, so the other strings on this block gain
    // from it too.
    if (pStringData->m_nLength == LENGTH_UNKNOWN)
        pStringData->m_nLength = chStrlen(m_lpszStringData);
    return pStringData->m_nLength;
}

template <class T>
T chReferenceStringT<T>::operator[](int iIndex) const
{
    return checkString(iIndex >= 0 && iIndex < GetLength(), 1348, "iIndex < GetLength()") ? m_lpszStringData[iIndex]
                                                                                          : 0;
}

template <class T>
int chReferenceStringT<T>::Compare(const T* lpszText) const
{
    checkString(m_lpszStringData != nullptr, 1383, "lpszText != NULL");
    if (!checkString(lpszText != nullptr, 158, "s1 != NULL && s2 != NULL"))
        lpszText = EmptyText();
    // The same address means the same text. Otherwise the comparison runs on to a difference or a
    // terminator, as the count sets no practical limit.
    return lpszText == c_str() ? 0 : CompareUnits(c_str(), lpszText, std::numeric_limits<int>::max());
}

template <class T>
void chReferenceStringT<T>::CopyFromObject(const chReferenceStringT& other) noexcept
{
    // Strings that share a block already are left alone, so the reference count does not change.
    if (m_lpszStringData == other.m_lpszStringData)
        return;
    Release();
    m_lpszStringData = other.m_lpszStringData;
    // The common empty text has no header and is not counted.
    if (chStringDataT<T>* pStringData = GetStringData())
        ++pStringData->m_nReferenceCount;
}

template <class T>
void chReferenceStringT<T>::CopyTextFrom(const T* lpszText, int nCount)
{
    if (nCount == 0 || textEMPTY(lpszText)) {
        Clear();
        return;
    }
    if (lpszText == m_lpszStringData)
        return;
    if (nCount < 0)
        nCount = chStrlen(lpszText);

    // The source may be part of this string. The extra reference then makes PrepareTextBuffer
    // write to a new block, and lpszText stays readable until strSource is destroyed.
    const chReferenceStringT strSource = PinIfInside(lpszText);
    chStringDataT<T>* pStringData = PrepareTextBuffer(nCount);
    // The text may end before nCount characters, so the length is measured from the copy.
    pStringData->m_nLength = chStrlen(chStrncpy(m_lpszStringData, lpszText, nCount));
}

template <class T>
void chReferenceStringT<T>::AppendTextFrom(const T* lpszText, int nCount)
{
    if (nCount == LENGTH_UNKNOWN && lpszText)
        nCount = chStrlen(lpszText);
    if (nCount < 1 || textEMPTY(lpszText))
        return;

    const chReferenceStringT strSource = PinIfInside(lpszText);
    const int nLength = GetLength();
    chStringDataT<T>* pStringData = PrepareTextBuffer(nLength + nCount);
    // The address is worked out after PrepareTextBuffer, which may have moved the text. Appending
    // "de" to "abc" asks for 5 units, writes from unit 3 and sets the length to 3 + 2.
    pStringData->m_nLength = nLength + chStrlen(chStrncpy(m_lpszStringData + nLength, lpszText, nCount));
}

template <class T>
void chReferenceStringT<T>::Clear()
{
    chStringDataT<T>* pStringData = GetStringData();
    // A shared block is given up, while a private one is emptied and kept for later use.
    if (!pStringData || pStringData->m_nReferenceCount != 1) {
        Release();
        return;
    }
    CutText(pStringData, 0);
    pStringData->m_nLength = 0;
}

template <class T>
chStringDataT<T>* chReferenceStringT<T>::PrepareTextBuffer(int nSize)
{
    chStringDataT<T>* pStringData = GetStringData();
    // On return the block belongs to this string alone, holds at least nSize units and has no text
    // beyond them. A negative size keeps the text whole. Addresses taken from the string before
    // this call may no longer be valid.
    if (pStringData && pStringData->m_nReferenceCount != 1)
        Detach(nSize);
    else if (!pStringData || nSize > pStringData->m_nCapacity)
        m_lpszStringData = GrowBlock(pStringData, CapacityFor(nSize))->GetText();

    // Read anew, since both branches above can replace the block.
    pStringData = reinterpret_cast<chStringDataT<T>*>(m_lpszStringData) - 1;
    if (nSize >= 0)
        CutText(pStringData, nSize);
    return pStringData;
}

template <class T>
chReferenceStringT<T> chReferenceStringT<T>::MidLetters(int iFirst, int nCount) const
{
    if (!checkString(iFirst >= 0 && nCount >= 0 && iFirst <= GetLength(), 1223,
                     "iFirst >= 0 && nCount >= 0 && iFirst <= GetLength()"))
        return {};

    const T* lpszCopyFrom = c_str() + iFirst;
    checkString(!IsInsideLetter(c_str(), lpszCopyFrom), 1229, "!chIsTrailbyte(m_lpszStringData, lpszCopyFrom)");
    // iFirst counts units but nCount counts letters, so the end is found by stepping. Three
    // letters of 1, 2 and 1 units make 4 units, and the terminator ends the walk early.
    const T* lpszEnding = lpszCopyFrom;
    for (; nCount > 0 && *lpszEnding != 0; --nCount)
        lpszEnding = NextLetter(lpszEnding);
    return chReferenceStringT(lpszCopyFrom, static_cast<int>(lpszEnding - lpszCopyFrom));
}

template <class T>
void chReferenceStringT<T>::RemoveAt(int iIndex, int nCount)
{
    const int nLength = GetLength();
    if (!checkString(iIndex >= 0 && iIndex <= nLength, 1505, "iIndex >= 0 && iIndex <= GetLength()"))
        return;
    // A count that reaches past the end removes just the rest.
    nCount = std::min(nCount, nLength - iIndex);
    if (nCount < 1)
        return;

    // The negative size asks for a private block without cutting the text, which is still needed
    // for the move.
    T* lpszRemoveFrom = PrepareTextBuffer(LENGTH_UNKNOWN)->GetText() + iIndex;
    checkString(!IsInsideLetter(c_str(), lpszRemoveFrom), 1511, "!chIsTrailbyte(m_lpszStringData, lpszRemoveFrom)");
    ETL_AllocHelper::MoveObjectsDown(lpszRemoveFrom, lpszRemoveFrom + nCount, nLength - iIndex - nCount);
    // Cuts off what the move left behind. Removing 2 characters at index 1 of "abcdef" first gives
    // "adefef", then "adef" at size 4.
    PrepareTextBuffer(nLength - nCount);
}

template <class T>
void chReferenceStringT<T>::TrimBothWhiteSpace()
{
    const int nKept = static_cast<int>(SkipWhiteSpaceBackwards(begin(), end()) - begin());
    if (nKept == 0) {
        Clear();
        return;
    }
    // The end goes first, so fewer characters move when the front is removed. For " ab " nKept is
    // 3: unit 3 is removed, then unit 0. The text is not blank here, so the search for its first
    // letter succeeds.
    RemoveAt(nKept, GetLength() - nKept);
    RemoveAt(0, static_cast<int>(std::find_if_not(begin(), end(), chIsWhiteSpace) - begin()));
}

template <class T>
void chReferenceStringT<T>::Replace(const T* lpszOldText, const T* lpszNewText)
{
    if (!checkString(lpszOldText && lpszNewText, 1065, "lpszOldText != NULL && lpszNewText != NULL"))
        return;
    const int nOldTextLen = chStrlen(lpszOldText);
    if (!checkString(nOldTextLen > 0, 1067, "nOldTextLen > 0"))
        return;

    // Building the result apart keeps this string's text in place during the search, even if
    // lpszNewText lies inside it.
    chReferenceStringT strResult;
    const T* lpszRest = c_str();
    while (const T* lpszFound = FindText(lpszRest, lpszOldText, nOldTextLen)) {
        strResult.AppendTextFrom(lpszRest, static_cast<int>(lpszFound - lpszRest));
        strResult.AppendTextFrom(lpszNewText);
        // The search goes on behind the match, so inserted text is not searched again: replacing
        // "aa" by "a" in "aaaa" gives "aa".
        lpszRest = lpszFound + nOldTextLen;
    }
    strResult.AppendTextFrom(lpszRest);
    *this = strResult;
}

template <class T>
void chReferenceStringT<T>::ReleaseStringData(chStringDataT<T>* pStringData)
{
    if (!pStringData)
        return;
    checkString(pStringData->m_nReferenceCount >= 1, 1621, "pStringData->m_nReferenceCount >= 1");
    if (--pStringData->m_nReferenceCount == 0)
        dynamicAlloc::free(pStringData);
}

template <class T>
chStringDataT<T>* chReferenceStringT<T>::GetStringData() const
{
    // The header lies directly before the text, one structure back. The common empty text has
    // none, hence null.
    return m_lpszStringData == szNULL ? nullptr : reinterpret_cast<chStringDataT<T>*>(m_lpszStringData) - 1;
}

template <class T>
void chReferenceStringT<T>::Release()
{
    ReleaseStringData(GetStringData());
    m_lpszStringData = EmptyText();
}

// Trades a shared block for a private copy.
template <class T>
void chReferenceStringT<T>::Detach(int nSize)
{
    chStringDataT<T>* pShared = GetStringData();
    int nCapacity = CapacityFor(nSize);
    if (nSize < 0) {
        // To keep the whole text, a known length is rounded up, so 20 gives 32. With an unknown
        // length the capacity has to be taken over.
        nCapacity = pShared->m_nLength == LENGTH_UNKNOWN ? pShared->m_nCapacity
                                                         : ETL_AllocHelper::RoundUp(pShared->m_nLength, CAPACITY_STEP);
    }

    chStringDataT<T>* pPrivate = GrowBlock<T>(nullptr, nCapacity);
    // A smaller size copies just what fits. With 40 characters and nSize 5, the new block gets 16
    // units and a length of 16, which PrepareTextBuffer then cuts to 5.
    std::copy_n(pShared->GetText(), std::min(nCapacity, pShared->m_nCapacity), pPrivate->GetText());
    pPrivate->m_nLength = std::min(nCapacity, pShared->m_nLength);
    ReleaseStringData(pShared);
    m_lpszStringData = pPrivate->GetText();
}

// A second reference to the block when the text lies in it. While that lives, writing goes to a copy of the block
// and the text stays as it is.
template <class T>
chReferenceStringT<T> chReferenceStringT<T>::PinIfInside(const T* lpszText) const
{
    const chStringDataT<T>* pStringData = GetStringData();
    // Comparing unrelated pointers with <= gives no dependable order; std::less_equal does.
    const std::less_equal<const T*> notAfter;
    if (pStringData && notAfter(c_str(), lpszText) && notAfter(lpszText, c_str() + pStringData->m_nCapacity))
        return *this;
    return {};
}

// The template bodies are in this file, so the character types used elsewhere have to be
// instantiated here.
template int chStrlen(const char*);
template int chStrlen(const unsigned short*);
template char* chStrncpy(char*, const char*, int);
template unsigned short* chStrncpy(unsigned short*, const unsigned short*, int);
template class chReferenceStringT<char>;
template class chReferenceStringT<unsigned short>;

} // namespace ETL_StringHelper
