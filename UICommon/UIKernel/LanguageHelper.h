// Interface texts and the language files. TranslateText() does not translate: it marks an English text, and whoever
// draws it has ParseLangText() replace the marked pieces. No page is therefore rebuilt to show another language.
#pragma once

#include "lib/ETLLib/_chArray.h"
#include "lib/ETLLib/_chList.h"

#include <QString>

// One installed language.
struct CLangInfo
{
    chString strLanguageName; // from the file's name; what "LanguageGuiLang" holds
    chString strDisplayName;
    chString strFilePath;
    chString strFontName;
};

using CLangInfoArray = ETL_ArrayHelper::chObjArray<CLangInfo, true, 4>;

class CLanguageHelper
{
public:
    // A text that holds a marker already is returned as it is.
    static QString TranslateText(const char* text);
    static QString TranslateText(const QString& text);
    // A text with a malformed marker is returned as it is.
    QString ParseLangText(const QString& text) const;
    // The key itself when it has no translation. A translation is valid until the table is emptied.
    const char* Translate(const char* key) const;
    chString Translate(const QString& key) const;

    // Adds the language's texts and sets the application's font. To switch, call UninitializeLangHelper() first.
    bool InitializeLangHelper(const char* language);
    bool UninitializeLangHelper();
    // False when the file does not exist.
    bool LoadLanguage(const char* path);

    static bool GetFilePathByLanguage(chString& path, const char* language);
    static bool GetAllLangInfo(CLangInfoArray& list);
    // True when no language is configured.
    static bool GetCurLangName(chString& name);
    // The font is chosen by the first call, and stays.
    const char* GetFontByLanguage(const char* language);

private:
    struct tagTranslate
    {
        chString strKey;
        chString strTranslation;
    };

    ETL_ArrayHelper::chObjArray<ETL_ListHelper::chObjList_dynamic<tagTranslate>> m_buckets;
    chString m_strFontName;
};

CLanguageHelper* GetLanguageHelper();

template <typename Text>
QString TranslateText(const Text& text)
{
    return CLanguageHelper::TranslateText(text);
}

inline QString ParseLangText(const QString& text)
{
    return GetLanguageHelper()->ParseLangText(text);
}
