// The characters that each input method puts on the twelve keypad keys. They come from the key table file, or from
// built-in tables when that cannot be opened.
#pragma once

#include "lib/ETLLib/_chList.h"
#include "lib/ETLLib/_chString.h"

// The characters of one key, in the order in which repeated presses cycle through them.
class qKeySequence
{
public:
    // A null text changes nothing.
    void setKeySequence(const char* utf8);
    qKeySequence& operator=(const chWString& characters);

    const chWString& Characters() const { return m_strCharacters; }

    // The character, in UTF-8, that the given number of presses selects. Empty when there is none.
    chString GetKeyResult(int count) const;

private:
    chWString m_strCharacters;
};

// One input method, by Qt key code.
using Keymap = ETL_ListHelper::chMapList_dynamic<int, qKeySequence, 16>;
using KeymapsByName = ETL_ListHelper::chMapList_dynamic<chString, Keymap, 16>;

inline constexpr char IME_NAME_FORMAT[] = "Abc";
inline constexpr char IME_HEBREW[] = "Hebrew";

// Adds every input method. Hebrew exists only when the file could be opened.
void BuildKeymaps(KeymapsByName& keymaps);

// Null when the keymap does not have the key.
const qKeySequence* FindKeySequence(const Keymap& keymap, int key);
