/*
 * Writes key tables as UTF-16 files into the phone's input method folder, builds the keymaps from
 * them and compares the characters that each key offers. The fixture empties the folder around
 * each test, so a test starts without a table and either lets one be installed or supplies its
 * own. Malformed input is covered as well: a refused line leaves the key's earlier value, and a
 * damaged file leaves the keys empty. The last test needs no file and checks how a press count
 * picks a character.
 */
#include "UICommon/InputMethod/KeyTable.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

// Puts a byte order mark first, then two bytes for each unit. row() is the high byte and cell()
// the low one, so U+0A05 becomes 05 0A in little-endian order and 0A 05 in big-endian.
QByteArray Utf16(const QString& text, QSysInfo::Endian order = QSysInfo::LittleEndian)
{
    QByteArray bytes;
    for (const QChar unit : QChar(QChar::ByteOrderMark) + text) {
        bytes += char(order == QSysInfo::BigEndian ? unit.row() : unit.cell());
        bytes += char(order == QSysInfo::BigEndian ? unit.cell() : unit.row());
    }
    return bytes;
}

class KeyTableTest : public testing::Test
{
protected:
    void SetUp() override { QDir(m_folder).removeRecursively(); }
    void TearDown() override { QDir(m_folder).removeRecursively(); }

    void Load()
    {
        // Cleared first, so that keys from an earlier Load() cannot pass for those of this one.
        m_keymaps.clear();
        BuildKeymaps(m_keymaps);
    }

    void Load(const QByteArray& content)
    {
        QDir().mkpath(m_folder);
        QFile file(m_folder + "/ime.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        Load();
    }

    // A missing key gives "(no such key)" and a key without characters gives "", so tests can tell
    // the two apart.
    std::string Characters(const char* method, char key)
    {
        const qKeySequence* sequence = FindKeySequence(m_keymaps[method], key);
        return sequence ? QString::fromUtf16(sequence->Characters().c_str()).toStdString() : "(no such key)";
    }

    std::string AllCharacters(const char* method)
    {
        std::string all;
        // Expected strings follow this order, with 0 after 9 and then * and #.
        for (const char key : std::string("1234567890*#"))
            all += Characters(method, key);
        return all;
    }

    const QString m_folder = MapPhonePath("/config/ime");
    KeymapsByName m_keymaps;
};

TEST_F(KeyTableTest, FactoryTableIsInstalledAndReachesAllOfAsciiAndHebrew)
{
    Load();
    EXPECT_TRUE(QFile::exists(m_folder + "/ime.txt"));

    std::string printable;
    for (char character = ' '; character <= '~'; ++character)
        printable += character;
    // Either 2aB alone, or abc, ABC and the digits together, must type all characters from space
    // to ~. Sorting and removing duplicates allows a character to sit in more than one place.
    for (std::string typable : {AllCharacters("2aB"), AllCharacters("abc") + AllCharacters("ABC") + "0123456789"}) {
        std::sort(typable.begin(), typable.end());
        typable.erase(std::unique(typable.begin(), typable.end()), typable.end());
        EXPECT_EQ(typable, printable);
    }
    const QString hebrew = QString::fromStdString(AllCharacters("Hebrew"));
    // The range holds 27 letters, final forms included, and each must occur exactly once.
    for (char16_t letter = u'א'; letter <= u'ת'; ++letter)
        EXPECT_EQ(hebrew.count(QChar(letter)), 1) << int(letter);
    EXPECT_EQ(AllCharacters("Abc"), AllCharacters("abc"));
    EXPECT_EQ(AllCharacters("123_IP"), "1234567890.*:/@[]#");
    EXPECT_EQ(AllCharacters("123_Star_Only_Dial"), "1234567890*.:@#");
}

TEST_F(KeyTableTest, BuiltInTablesWithoutHebrewServeWhenTheFileCannotBeOpened)
{
    // A folder with the file's name makes opening it fail, while the path still exists.
    QDir().mkpath(m_folder + "/ime.txt");
    Load();
    EXPECT_EQ(AllCharacters("abc"), "abcdefghijklmnopqrstuvwxyz .*:/@+-$[]#");
    EXPECT_EQ(AllCharacters("123_Star_Only_Dial"), "1234567890*#");
    EXPECT_EQ(Characters("Hebrew", '2'), "(no such key)");
}

TEST_F(KeyTableTest, ByteOrdersAgreeEvenOnCharactersThatHoldALineFeedByte)
{
    // U+010A has 0A as its low byte and U+0A05 as its high byte, so a reader that looked for line
    // ends byte by byte would cut this line apart.
    const QString text = "[abc]\r\n2 = \"a\u010A\u0A05b\"\r\n3 = \"d\"\r\n";
    const QByteArray bigEndian = Utf16(text, QSysInfo::BigEndian);
    // The third content has its mark overwritten and must still be read as big-endian.
    for (const QByteArray& content : {Utf16(text), bigEndian, "??" + bigEndian.mid(2)}) {
        Load(content);
        EXPECT_EQ(AllCharacters("abc"), "a\u010A\u0A05bd");
    }
}

TEST_F(KeyTableTest, KeyLinesFollowTheQuotationRules)
{
    // Quotation marks may occur inside the characters: "j"k" gives j"k, and what follows the
    // closing mark is ignored.
    const std::pair<QString, const char*> cases[] = {
        {"5 = \"jkl\"\r\n", "jkl"},
        {"5=\"j\"k\" ignored\r\n", "j\"k"},
        {"5 = \"j\"\" ignored\r\n", "j\""},
        {"5 = \"j\"k\r\n", "j\"k"},
        {"5 = \"last line\"", "last line\""},
        {"5\"jkl\"\r\n", "old"},
        {" 5 = \"jkl\"\r\n", "old"},
        {"5 = \"\"\r\n", "old"},
        {"5 = \"open\r\n", "old"},
        {"5 = \"" + QString(5000, 'x') + "\"\r\n", "old"},
    };
    for (const auto& [line, expected] : cases) {
        // The key has a value before the tested line, so "old" in a case means that the line was
        // refused and did not erase what was there.
        Load(Utf16("[abc]\r\n5 = \"old\"\r\n" + line));
        EXPECT_EQ(Characters("abc", '5'), expected) << line.left(30).toStdString();
    }
}

TEST_F(KeyTableTest, AMarkerAnywhereStartsASectionAndLaterLinesWin)
{
    Load(Utf16(
        "1 = \"early\"\r\n[abc]\r\n2 = \"a\"\r\n3 = \"b\"\r\n4 = \"[ABC]\"\r\n5 = \"C\"\r\n[abc]\r\n3 = \"d\"\r\n"));
    // Key 1 comes before any section and is lost. The marker inside the line for key 4 opens ABC,
    // so 4 gets nothing and 5 belongs to ABC. Back in abc, d replaces b on key 3.
    EXPECT_EQ(AllCharacters("abc"), "ad");
    EXPECT_EQ(AllCharacters("ABC"), "C");
    EXPECT_EQ(AllCharacters("123"), "");
}

TEST_F(KeyTableTest, DamagedFilesLeaveTheKeysEmpty)
{
    // The odd length leaves half a UTF-16 unit at the end, and the fixed seed gives the same noise
    // on every run.
    QByteArray noise(100001, 0);
    std::generate(noise.begin(), noise.end(), QRandomGenerator(1));
    for (const QByteArray& content : {QByteArray(), QByteArray("\xFF"), QByteArray(999, 0), noise}) {
        Load(content);
        // Empty, so the built-in tables do not step in for a file that opens but makes no sense.
        EXPECT_EQ(AllCharacters("abc"), "");
    }
}

TEST(KeySequenceTest, PressCountsCycleAndNoPressGivesNothing)
{
    qKeySequence sequence;
    EXPECT_STREQ(sequence.GetKeyResult(1).c_str(), "");
    sequence.setKeySequence("aבc");
    // A null sequence is ignored and the three characters stay. Counts start at 1, so a fourth
    // press wraps to a, while 0 and negative counts give nothing.
    sequence.setKeySequence(nullptr);
    for (const auto& [count, expected] : {std::pair{1, "a"}, {2, "ב"}, {3, "c"}, {4, "a"}, {0, ""}, {-2, ""}})
        EXPECT_STREQ(sequence.GetKeyResult(count).c_str(), expected) << count;
}

} // namespace
