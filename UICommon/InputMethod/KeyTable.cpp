/*
 * Builds the keymaps from a text file, or from built-in tables if the file cannot be opened, and
 * looks characters up in them. BuildKeymaps runs the steps in a fixed order: InitIMEText fills one
 * static table for each section, every input method copies its slots from its source, and
 * freeIMEText empties the static tables again. Afterwards FindKeySequence gives the characters of
 * a key and GetKeyResult picks one of them by the number of presses.
 */
#include "UICommon/InputMethod/KeyTable.h"

#include "platform/EtlText.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QRegExp>
#include <QtEndian>

#include <array>

namespace {

constexpr char KEY_TABLE_FOLDER[] = "/config/ime/";
constexpr char KEY_TABLE_FILE[] = "/config/ime/ime.txt";
constexpr char FACTORY_KEY_TABLE_FILE[] = "/phone/factory/ime/ime.txt";
constexpr int MAX_LINE_LENGTH = 127;

// The keys in the order of a table's slots. The Qt code of each is its character.
constexpr char KEYPAD[] = "1234567890*#";
// Leaves out the terminating null: 13 bytes make 12 keys.
constexpr int KEY_COUNT = sizeof KEYPAD - 1;

// The file's sections, filled only between InitIMEText and freeIMEText.
using FileTable = std::array<QString, KEY_COUNT>;
FileTable pwText_123, pwText_abc, pwText_ABC, pwText_2aB, pwText_123_Dial, pwText_123_IP, pwText_Abc, pwText_hebrew;

struct Section
{
    const char* marker = nullptr;
    FileTable* table = nullptr;
};

// The match respects case, so "[abc]", "[Abc]" and "[ABC]" stay apart, and the closing bracket
// keeps "[123]" from matching "[123_Dial]".
constexpr Section SECTIONS[] = {
    {"[123]", &pwText_123}, {"[abc]", &pwText_abc},           {"[ABC]", &pwText_ABC},
    {"[2aB]", &pwText_2aB}, {"[123_Dial]", &pwText_123_Dial}, {"[123_IP]", &pwText_123_IP},
    {"[Abc]", &pwText_Abc}, {"[Hebrew]", &pwText_hebrew},
};

using BuiltInTable = std::array<const char*, KEY_COUNT>;

// The entries follow the order of KEYPAD, so "0" comes after "9". Only the characters of the
// asterisk key differ between the digit tables.
constexpr BuiltInTable DigitTable(const char* asterisk)
{
    return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", asterisk, "#"};
}

constexpr char SYMBOLS[] = ".*:/@+-$[]";
constexpr BuiltInTable ADDRESS_DIGITS = DigitTable(".*:/@[]");
constexpr BuiltInTable DIAL_DIGITS = DigitTable("*.:@");
constexpr BuiltInTable STAR_ONLY_DIGITS = DigitTable("*");
constexpr BuiltInTable SMALL_LETTERS = {"",     "abc", "def",  "ghi", "jkl",   "mno",
                                        "pqrs", "tuv", "wxyz", " ",   SYMBOLS, "#"};
constexpr BuiltInTable CAPITALS = {"", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ", " ", SYMBOLS, "#"};
constexpr BuiltInTable MIXED = {"1",         "2abcABC", "3defDEF",   "4ghiGHI", "5jklJKL", "6mnoMNO",
                                "7pqrsPQRS", "8tuvTUV", "9wxyzWXYZ", "0",       SYMBOLS,   "#"};

struct InputMethodSource
{
    const char* name = nullptr;
    const FileTable* fromFile = nullptr;
    const BuiltInTable* builtIn = nullptr;
};

// Both dial methods read the same section, so they differ only when the built-in tables are used.
// Hebrew has no built-in table and exists only if the file was read.
constexpr InputMethodSource INPUT_METHODS[] = {
    {"123", &pwText_123, &ADDRESS_DIGITS},
    {"abc", &pwText_abc, &SMALL_LETTERS},
    {IME_NAME_FORMAT, &pwText_Abc, &SMALL_LETTERS},
    {"ABC", &pwText_ABC, &CAPITALS},
    {"2aB", &pwText_2aB, &MIXED},
    {"123_Dial", &pwText_123_Dial, &DIAL_DIGITS},
    {"123_Star_Only_Dial", &pwText_123_Dial, &STAR_ONLY_DIGITS},
    {"123_IP", &pwText_123_IP, &ADDRESS_DIGITS},
    {IME_HEBREW, &pwText_hebrew, nullptr},
};

// The first two bytes count as the byte-order mark, whatever they are.
QString DecodeKeyTable(const QByteArray& bytes)
{
    // Without this mark the text is read as big-endian, even if the other mark is absent too.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian)
        app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "IME Text is LittleEndian\n\n");
    else if (bytes.startsWith("\xFE\xFF"))
        app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "IME Text is BigEndian\n\n");

    QString text;
    // Starts behind the mark and takes whole pairs: of 7 bytes it reads those at 2 to 5 and leaves
    // the last one out.
    for (int offset = 2; offset + 1 < bytes.size(); offset += 2) {
        const char* unit = bytes.constData() + offset;
        text += QChar(littleEndian ? qFromLittleEndian<quint16>(unit) : qFromBigEndian<quint16>(unit));
    }
    return text;
}

FileTable* SectionStartedBy(const QString& line)
{
    for (const Section& section : SECTIONS) {
        if (line.contains(QLatin1String(section.marker)))
            return section.table;
    }
    return nullptr;
}

// A key line reads: 2 = "abc". Unless a carriage return follows the second quotation mark, that mark belongs to the
// value, and so does the text up to a third one.
void ReadKeyLine(const QString& line, FileTable& table)
{
    // The captures are the key, the text up to the second mark, the text up to a third mark or
    // carriage return, and the rest. The whole line must match, so one that starts with a blank is
    // skipped. From 2 = "ab"c" the second and third captures are ab and c, and the value becomes
    // ab"c.
    QRegExp keyLine(R"re(([0-9*#])[^"]+"([^"]+)"([^"\r]*)(.*))re");
    if (!keyLine.exactMatch(line))
        return;
    const QString tail = keyLine.cap(3);
    const bool endsAtSecondMark = tail.isEmpty() && keyLine.cap(4).startsWith('\r');
    // The pattern admits exactly the characters of KEYPAD, so the index is never -1.
    const int slot = QString(KEYPAD).indexOf(keyLine.cap(1));
    table[slot] = endsAtSecondMark ? keyLine.cap(2) : keyLine.cap(2) + '"' + tail;
}

bool InitIMEText()
{
    app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "Init IME Text From file!\n");
    QFile file(MapPhonePath(KEY_TABLE_FILE));
    if (!file.exists()) {
        app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "%s is not exist\n", KEY_TABLE_FILE);
        QDir().mkpath(MapPhonePath(KEY_TABLE_FOLDER));
        // The result is not examined here: if the copy fails, opening the file fails too and the
        // built-in tables are used.
        QFile::copy(MapPhonePath(FACTORY_KEY_TABLE_FILE), file.fileName());
    }
    if (!file.open(QIODevice::ReadOnly)) {
        app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "Failed to open ime file\n\n");
        return false;
    }

    FileTable* table = nullptr;
    for (const QString& rawLine : DecodeKeyTable(file.readAll()).split('\n')) {
        // The length includes a carriage return. A section marker on a line that is too long is
        // skipped as well, so the keys after it go to the section before.
        if (rawLine.size() > MAX_LINE_LENGTH)
            continue;
        const QString line = rawLine.section(QChar::Null, 0, 0);
        // Keys ahead of the first marker are ignored, and a later line for the same key replaces
        // the earlier one.
        if (FileTable* section = SectionStartedBy(line))
            table = section;
        else if (table)
            ReadKeyLine(line, *table);
    }
    return true;
}

void freeIMEText()
{
    for (const Section& section : SECTIONS)
        *section.table = {};
}

} // namespace

void qKeySequence::setKeySequence(const char* utf8)
{
    if (utf8)
        m_strCharacters = ETL_MiscHelper::chUTF82W(utf8);
}

qKeySequence& qKeySequence::operator=(const chWString& characters)
{
    m_strCharacters = characters;
    return *this;
}

chString qKeySequence::GetKeyResult(int count) const
{
    // An empty sequence must leave before the remainder below, which would divide by zero.
    const int length = m_strCharacters.GetLength();
    if (length == 0)
        return {};
    // Presses count from 1 and wrap around: with "abc", 3 gives index 2 and 4 gives index 0 again.
    const int index = count > 0 ? (count - 1) % length : -1;
    return ETL_MiscHelper::chW2UTF8(m_strCharacters.MidLetters(index, 1).c_str());
}

void BuildKeymaps(KeymapsByName& keymaps)
{
    // The source is chosen once for all input methods. When the file was opened, a section or key
    // that it lacks stays empty and is not filled from the built-in tables.
    const bool fileWasRead = InitIMEText();
    for (const InputMethodSource& method : INPUT_METHODS) {
        // Skipped before the map creates an entry, so name2Keys does not find the name and
        // InstallIME passes over it.
        if (!fileWasRead && !method.builtIn)
            continue;
        Keymap& keymap = keymaps[method.name];
        for (int slot = 0; slot < KEY_COUNT; ++slot) {
            qKeySequence& sequence = keymap[KEYPAD[slot]];
            if (fileWasRead)
                sequence = (*method.fromFile)[slot].utf16();
            else
                sequence.setKeySequence((*method.builtIn)[slot]);
        }
    }
    // Must come after the loop, which still reads the sections.
    freeIMEText();
}

const qKeySequence* FindKeySequence(const Keymap& keymap, int key)
{
    // Every key of the keypad has an entry, even one without characters, so null means some other
    // key, such as a cursor key. The pointer leads into the keymap and lives as long as that.
    const auto entry = keymap.find(key);
    return entry != keymap.end() ? &entry->second : nullptr;
}
