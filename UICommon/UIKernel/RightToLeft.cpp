/*
 * Reorders Hebrew for drawing from left to right. ReverseRTLWord() mirrors a text and then turns
 * each token back, so that the words change places but keep their letters in order.
 * ReverseRTLMaskString() moves the colon of a label according to GetHebrewMaskType(). Both leave a
 * text without right-to-left characters unchanged.
 */
#include "UICommon/UIKernel/RightToLeft.h"

#include <QRegExp>
#include <QString>

#include <algorithm>

namespace {

constexpr unsigned short HEBREW_BLOCK_FIRST = 0x0590;
constexpr unsigned short HEBREW_BLOCK_LAST = 0x05FF;
constexpr unsigned short HEBREW_LETTER_FIRST = 0x05D0;
constexpr unsigned short HEBREW_LETTER_LAST = 0x05F4;

enum class Token { Space, RightToLeft, Other };

Token TokenOf(unsigned short ch)
{
    if (ch == ' ')
        return Token::Space;
    return IsCharRTL(ch) ? Token::RightToLeft : Token::Other;
}

// Spaces, digits, a dot and one more space if there is one; 0 when the text does not begin so.
int NumberPrefixLength(const unsigned short* text)
{
    int length = 0;
    while (text[length] == ' ')
        ++length;
    const int firstDigit = length;
    while (text[length] >= '0' && text[length] <= '9')
        ++length;
    if (length == firstDigit || text[length] != '.')
        return 0;
    // "12. " gives 4 and "12." gives 3.
    return length + (text[length + 1] == ' ' ? 2 : 1);
}

} // namespace

bool IsCharRTL(unsigned short ch)
{
    return ch >= HEBREW_BLOCK_FIRST && ch <= HEBREW_BLOCK_LAST;
}

bool IsCharHebrew(unsigned short ch)
{
    return ch >= HEBREW_LETTER_FIRST && ch <= HEBREW_LETTER_LAST;
}

bool IsStringContainRTLChar(const chWString& text)
{
    return std::any_of(text.begin(), text.end(), IsCharRTL);
}

bool IsStringContainHebrew(const chWString& text)
{
    return std::any_of(text.begin(), text.end(), IsCharHebrew);
}

void ReverseString(unsigned short* text, int count)
{
    if (text && count > 1)
        std::reverse(text, text + count);
}

void ReverseRTLWord(chWString& text)
{
    if (!IsStringContainRTLChar(text))
        return;

    const int length = text.GetLength();
    unsigned short* units = text.PrepareTextBuffer(length)->GetText();
    int start = NumberPrefixLength(units);
    // With capitals for Hebrew, "3. AB cd" first becomes "3. dc BA", and the loop makes it "3. cd
    // AB".
    ReverseString(units + start, length - start);

    // That mirrored the letters too, so each token is turned back.
    for (int end = start + 1; end <= length; ++end) {
        // The end of the text closes the last token, and testing it first keeps the comparison
        // inside the text.
        if (end == length || TokenOf(units[end]) != TokenOf(units[start])) {
            ReverseString(units + start, end - start);
            start = end;
        }
    }
}

int GetHebrewMaskType(const QString& text)
{
    // Must be tried first, because a numbered label matches the plain pattern too.
    if (QRegExp("\\d+[.]{1}.*:$").exactMatch(text))
        return HEBREW_MASK_NUMBERED_LABEL;
    return QRegExp(".*:$").exactMatch(text) ? HEBREW_MASK_PLAIN_LABEL : HEBREW_MASK_NONE;
}

void ReverseRTLMaskString(QString& text)
{
    const int type = GetHebrewMaskType(text);
    if (type == HEBREW_MASK_NONE || !IsStringContainRTLChar(text.utf16()))
        return;
    text.chop(1);
    // "3.Name:" in Hebrew letters becomes "3.:Name"; without a number the colon goes to position
    // 0.
    text.insert(type == HEBREW_MASK_NUMBERED_LABEL ? text.indexOf('.') + 1 : 0, ':');
}
