/*
 * Marks English interface texts for later translation, and translates the marked pieces from a
 * language file. A marked text carries its English source as the lookup key: ParseLangText() cuts
 * that key out and asks Translate(), which searches one bucket of a hash table. LoadLanguage()
 * fills the table from quoted pairs in the file; while the table is empty, a key comes back as
 * itself. Language files are sought in a user and a factory folder, and a user file takes
 * precedence. The table and the chosen font belong to the helper object, which GetLanguageHelper()
 * shares among its callers.
 */
#include "UICommon/UIKernel/LanguageHelper.h"

#include "UICommon/UIKernel/TextConversion.h"
#include "lib/ETLLib/ETLRegularExpress.h"
#include "platform/Config.h"
#include "platform/EtlFile.h"
#include "platform/EtlText.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <optional>

namespace {

// A marked piece is the marker, its length in bytes as two digits, and the text. From 100 bytes on the length stands
// between LONG_BEGIN and LONG_END instead, so that a text may begin with a digit.
constexpr char MARKER[] = "?`";
constexpr int MARKER_SIZE = 2;
constexpr int LENGTH_DIGITS = 2;
constexpr int LONG_TEXT = 100;
constexpr char LONG_BEGIN = '<';
constexpr char LONG_END = '>';
constexpr int MAX_REPLACEMENTS = 256;

constexpr int BUCKET_COUNT = 128;
constexpr char USER_FOLDER[] = "/config/language";
constexpr char FACTORY_FOLDER[] = "/phone/resource/language";
constexpr char DEFAULT_FONT[] = "Tahoma";
constexpr int FONT_POINTS = 18;
// Matches "Cancel" = "Abbrechen", with blanks or tabs allowed around the equals sign. Both texts
// need at least one character.
constexpr char PAIR_PATTERN[] = "\"[(\\\\\")([^\"])]+(\"[ \t]*=[ \t]*\")[(\\\\\")([^\"])]+\"";
// Counting the opening quote as part 0, the key is part 1, the group around the equals sign part 2
// and the value part 3. Regrouping the pattern moves these numbers.
constexpr int KEY_CHILD = 1;
constexpr int VALUE_CHILD = 3;

// Loading and lookup must use the same hash. "ab" gives 33 * 97 + 98 = 3299, and 3299 % 128 is
// bucket 99.
int BucketOf(const char* key)
{
    unsigned hash = 0;
    for (; *key; ++key)
        hash = 33 * hash + static_cast<unsigned char>(*key);
    return static_cast<int>(hash % BUCKET_COUNT);
}

struct Span
{
    int begin;
    int length;
};

// The key of the piece whose marker stands at the position; nothing when the piece is malformed.
std::optional<Span> MarkedKey(const QByteArray& text, int marker)
{
    const int digits = marker + MARKER_SIZE;
    // In "?`05Hello" the digits stand at 2, and the key is the 5 bytes from 4.
    Span key = {digits + LENGTH_DIGITS, static_cast<int>(std::strtol(text.mid(digits, LENGTH_DIGITS), nullptr, 10))};
    // "?`<120>" has its end at 6, so the key is the 120 bytes from 7. Testing the end first keeps
    // at() inside the text.
    if (const int end = text.indexOf(LONG_END, digits); end > digits && text.at(digits) == LONG_BEGIN)
        key = {end + 1, text.mid(digits + 1, end - digits - 1).toInt()};
    // The length comes from the text and may be huge, so it is compared with the bytes that
    // remain; a sum could overflow.
    if (key.length < 0 || key.begin >= text.size() || key.length > text.size() - key.begin)
        return std::nullopt;
    return key;
}

chStringList LanguageFiles(const char* folder)
{
    chStringList files;
    ETL_SubClass::etlFindFile(folder, "*.GUI.*.lang;lang*.txt", files, 0);
    return files;
}

// Empty when the file's name fits neither form.
chString LanguageOfFile(const chString& path)
{
    const char* fileName = std::strrchr(path.c_str(), '/') + 1;
    // As long as the file name, so that neither scan can write past its end.
    std::string name(std::strlen(fileName) + 1, '\0');
    // "000.GUI.English.lang" and "lang-English.txt" both give "English". The skipped number and
    // character do not count in the result of sscanf().
    if (std::sscanf(fileName, "%*d.GUI.%[^.]", name.data()) != 1)
        std::sscanf(fileName, "lang%*c%[^.]", name.data());
    return name.c_str();
}

// Takes the rest of the line, unless an earlier line has given a value.
bool ReadHeader(const chString& line, const char* key, std::optional<chString>& value)
{
    const char* found = value ? nullptr : std::strstr(line.c_str(), key);
    if (found) {
        value = chString(found + std::strlen(key));
        value->TrimBothWhiteSpace();
    }
    return found != nullptr;
}

// Reads no further than the two header entries. Without a name the language stands in for it;
// without a font the field stays empty, and GetFontByLanguage() falls back to the default.
std::optional<CLangInfo> ReadLangInfo(const chString& path)
{
    const chString language = LanguageOfFile(path);
    ETL_FileHelper::chFile_WText file;
    if (language.empty() || !file.Open(path.c_str(), 0))
        return std::nullopt;

    std::optional<chString> name;
    std::optional<chString> font;
    for (chWString wide; !(name && font) && file.ReadString(wide, '\n');) {
        const chString line = ETL_MiscHelper::chW2UTF8(wide.c_str());
        ReadHeader(line, "Name=", name);
        ReadHeader(line, "FONT=", font);
    }
    return CLangInfo{language, name.value_or(language), path, font.value_or(chString())};
}

// Points into the list itself, so that GetAllLangInfo() can overwrite an entry in place.
CLangInfo* FindLanguage(CLangInfoArray& list, const chString& language)
{
    CLangInfo* found =
        std::find_if(list.begin(), list.end(), [&](const CLangInfo& info) { return info.strLanguageName == language; });
    return found == list.end() ? nullptr : found;
}

// What ApplyREOnText() finds, but in linear time whatever the text. After a failed attempt the escaped quotes inside
// its key are not tried: a key begun at one of them ends at the same place and fails in the same way.
const unsigned short* FindPair(ETL_RegularExpressHelper::reRegularExpress& pair, const unsigned short* text)
{
    for (bool failed = false; *text; ++text) {
        // The character before is read only after a failed attempt, when at least one has been
        // passed.
        if (*text != '"' || (failed && text[-1] == '\\'))
            continue;
        if (const unsigned short* end = pair.ApplyREAt(text))
            return end;
        failed = true;
    }
    return nullptr;
}

// Keys are unescaped like values, because Translate() compares them with the text as the program
// holds it.
chString Unescaped(const ETL_RegularExpressHelper::re_Base* node)
{
    const chWString span(node->m_lpszResultBegin, static_cast<int>(node->m_lpszResultEnd - node->m_lpszResultBegin));
    chString text = ETL_MiscHelper::chW2UTF8(span.c_str());
    text.Replace("\\n", "\n");
    text.Replace("\\\"", "\"");
    return text;
}

} // namespace

CLanguageHelper* GetLanguageHelper()
{
    static CLanguageHelper helper;
    return &helper;
}

// The length counts bytes, not characters: "Hello" becomes "?`05Hello". Leaving marked text alone
// keeps a second call from nesting markers.
QString CLanguageHelper::TranslateText(const char* text)
{
    if (!text || !*text || std::strstr(text, MARKER))
        return QString::fromUtf8(text);
    const int length = ETL_StringHelper::chStrlen(text);
    if (length >= LONG_TEXT)
        return QString::asprintf("%s%c%d%c%s", MARKER, LONG_BEGIN, length, LONG_END, text);
    return QString::asprintf("%s%.2d%s", MARKER, length, text);
}

QString CLanguageHelper::TranslateText(const QString& text)
{
    return TranslateText(fromQString(text).c_str());
}

QString CLanguageHelper::ParseLangText(const QString& text) const
{
    if (!text.contains(QLatin1String(MARKER)))
        return text;
    QByteArray bytes = text.toUtf8();
    // Each pass searches from the start again, so markers inside a translation are resolved too.
    // The limit stops translations that keep bringing markers back. The <= leaves one more pass in
    // which a text of exactly 256 pieces is found to be finished.
    for (int replacements = 0; replacements <= MAX_REPLACEMENTS; ++replacements) {
        const int marker = bytes.indexOf(MARKER);
        if (marker < 0)
            return QString::fromUtf8(bytes);
        const std::optional<Span> key = MarkedKey(bytes, marker);
        if (!key)
            break;
        // A separate copy, because Translate() may return this very pointer while the bytes around
        // the marker are being replaced.
        const QByteArray english = bytes.mid(key->begin, key->length);
        bytes.replace(marker, key->begin + key->length - marker, Translate(english.constData()));
    }
    return text;
}

const char* CLanguageHelper::Translate(const char* key) const
{
    if (!key || m_buckets.IsEmpty())
        return key;
    // The first entry with the key decides, even if its translation is empty.
    for (const tagTranslate& entry : m_buckets[BucketOf(key)]) {
        if (entry.strKey.Compare(key) == 0)
            return entry.strTranslation.empty() ? key : entry.strTranslation.c_str();
    }
    return key;
}

chString CLanguageHelper::Translate(const QString& key) const
{
    // The pointer may be the temporary's own, so it must become a chString within this statement.
    return Translate(fromQString(key).c_str());
}

// Without a file for the language the buckets stay as they are and the result is still true.
bool CLanguageHelper::InitializeLangHelper(const char* language)
{
    chString path;
    GetFilePathByLanguage(path, language);
    m_buckets.SetArraySize(BUCKET_COUNT);
    QApplication::setFont(QFont(GetFontByLanguage(language), FONT_POINTS, QFont::Bold));
    LoadLanguage(path.c_str());
    return true;
}

bool CLanguageHelper::UninitializeLangHelper()
{
    m_buckets.SetArraySize(0);
    return true;
}

bool CLanguageHelper::LoadLanguage(const char* path)
{
    if (!path || !*path || !ETL_MiscHelper::pathFileExist(path)) {
        const chString warning = ETL_StringHelper::fmtString("Language File Name(%s) is inexist!", path ? path : "");
        ETL_TraceHelper::etlWarningMessage(false, "../UICommon/UIKernel/LanguageHelper", 144, warning.c_str());
        return false;
    }

    // BucketOf() yields indexes up to 127, so the buckets must exist before the first pair is
    // stored.
    m_buckets.SetArraySize(BUCKET_COUNT);
    const chWString text = ETL_FileHelper::etlDumpTextFileW(path);
    ETL_RegularExpressHelper::reRegularExpress pair;
    pair.ParseREFromText(PAIR_PATTERN, 0);
    for (const unsigned short* position = text.c_str(); (position = FindPair(pair, position));) {
        const chString key = Unescaped(pair.GetChildRE(KEY_CHILD));
        m_buckets[BucketOf(key.c_str())].push_back({key, Unescaped(pair.GetChildRE(VALUE_CHILD))});
    }
    return true;
}

bool CLanguageHelper::GetFilePathByLanguage(chString& path, const char* language)
{
    if (!language || !*language)
        return false;
    // The first match is taken, so the user folder has to come first.
    for (const char* folder : {USER_FOLDER, FACTORY_FOLDER}) {
        for (const chString& file : LanguageFiles(folder)) {
            if (LanguageOfFile(file) == language) {
                path = file;
                return true;
            }
        }
    }
    return false;
}

bool CLanguageHelper::GetAllLangInfo(CLangInfoArray& list)
{
    list.SetArraySize(0);
    bool anyFile = false;
    // The reverse order of GetFilePathByLanguage(): a user file overwrites the factory entry,
    // which keeps its place in the list. An entry from the user folder is not replaced, so the
    // first in sorted order stays.
    for (const char* folder : {FACTORY_FOLDER, USER_FOLDER}) {
        chStringList files = LanguageFiles(folder);
        SortStringList(files);
        for (const chString& path : files) {
            anyFile = true;
            const std::optional<CLangInfo> info = ReadLangInfo(path);
            if (!info)
                continue;
            CLangInfo* known = FindLanguage(list, info->strLanguageName);
            if (!known)
                list.push_back(*info);
            else if (!std::strstr(known->strFilePath.c_str(), USER_FOLDER))
                *known = *info;
        }
    }
    return anyFile;
}

bool CLanguageHelper::GetCurLangName(chString& name)
{
    name = chString(configParser_GetConfigString("LanguageGuiLang"));
    return name.empty();
}

const char* CLanguageHelper::GetFontByLanguage(const char* language)
{
    if (!m_strFontName.empty())
        return m_strFontName.c_str();

    chString name = language;
    if (name.empty())
        GetCurLangName(name);
    CLangInfoArray languages;
    GetAllLangInfo(languages);
    const CLangInfo* info = FindLanguage(languages, name);
    const chString font = info ? info->strFontName : chString();

    chStringList files;
    ETL_SubClass::etlFindFile("/phone/resource/fonts/", "*.ttf", files, 0);
    // The test for an empty name is needed because contains() is true for an empty string.
    // Otherwise "tahoma.ttf" is enough to accept "Tahoma".
    const bool installed = !font.empty() && std::any_of(files.begin(), files.end(), [&](const chString& file) {
        return toQString(file).contains(toQString(font), Qt::CaseInsensitive);
    });
    m_strFontName = installed ? font : DEFAULT_FONT;
    return m_strFontName.c_str();
}
