/*
 * Converts text between UTF-8, Latin-1 and UTF-16 by way of QString, and splits text at separator
 * characters.
 */
#include "platform/EtlText.h"

#include <QString>

chWString ETL_MiscHelper::chUTF82W(const char* lpszText)
{
    return QString::fromUtf8(lpszText).utf16();
}

chString ETL_MiscHelper::chW2UTF8(const unsigned short* lpszText)
{
    // QString::fromUtf16 would take a leading U+FFFE for a byte-order mark and swap the rest.
    return QString(reinterpret_cast<const QChar*>(lpszText)).toUtf8().constData();
}

chWString ETL_MiscHelper::simpA2W(const char* lpszText)
{
    return QString::fromLatin1(lpszText).utf16();
}

chString ETL_StringHelper::etlPeekPhraseByCharToken(const char*& lpszText, const char* lpszTokens)
{
    if (!lpszText)
        return {};
    const chString phrase(lpszText, static_cast<int>(std::strcspn(lpszText, lpszTokens)));
    lpszText += phrase.GetLength();
    // Steps over one separator: "a;b" gives "a" and leaves "b". At the end the pointer stays on
    // the zero, so further calls give empty phrases.
    if (*lpszText != 0)
        ++lpszText;
    return phrase;
}
