// Detects Hebrew text, and reorders it for a display that draws from left to right.
#pragma once

#include "lib/ETLLib/_chString.h"

class QString;

enum HEBREW_MASK_TYPE : int {
    HEBREW_MASK_NONE = 0,
    HEBREW_MASK_NUMBERED_LABEL = 1, // "3.Name:"
    HEBREW_MASK_PLAIN_LABEL = 2,    // "Name:"
};

// Right-to-left is the whole Hebrew block; Hebrew is its letters and the signs after them.
bool IsCharRTL(unsigned short ch);
bool IsCharHebrew(unsigned short ch);
bool IsStringContainRTLChar(const chWString& text);
bool IsStringContainHebrew(const chWString& text);

void ReverseString(unsigned short* text, int count);

// Mirrors the order of the words of a text with right-to-left characters. A number such as "3. " stays in front.
void ReverseRTLWord(chWString& text);

int GetHebrewMaskType(const QString& text);

// Moves the final colon of a right-to-left label to its start, or to just after its number.
void ReverseRTLMaskString(QString& text);
