/*
 * Checks the library's file, text, trace and sleep functions against the simulated phone. Files
 * are written through the same path mapping that the phone's paths go through, so the tests name
 * them as the phone does. Each search starts with a list that is already filled, and each text is
 * read both line by line and as a whole.
 */
#include "platform/EtlFile.h"
#include "platform/EtlText.h"
#include "platform/EtlTime.h"
#include "platform/FileSystem.h"
#include "simulator/etl/Sleep.h"
#include "tests/support/Services.h"

#include <QDir>

namespace {

using namespace ETL_MiscHelper;
using namespace std::string_literals;
using Texts = std::vector<std::string>;

// Creates the folders on the way, so a path with a subfolder needs no preparation. The bytes are
// on disk when this returns, because the QFile closes at the end of the function.
void WriteFile(const QString& phonePath, const std::string& bytes = {})
{
    QFile file(MapPhonePath(phonePath));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(bytes));
}

Texts Find(const char* folder, int subFolders)
{
    chStringList list;
    // The old entry must be gone after the search, otherwise the count and the expected paths
    // would not match.
    list.push_back("stale");
    const size_t count = ETL_SubClass::etlFindFile(folder, "*.png;lang*.txt", list, subFolders);
    Texts paths;
    for (const chString& path : list)
        paths.push_back(path.c_str());
    EXPECT_EQ(count, paths.size());
    return paths;
}

TEST(FileTest, FindsSortedPhonePathsInAnyLetterCase)
{
    // The folder dir.png matches the mask by its own name, yet only files may be found. Its a.png
    // appears only when subfolders are searched.
    for (const char* name : {"b.png", "C.PNG", "lang_é.txt", "other.txt", "dir.png/a.png"})
        WriteFile(QString("/tmp/find/") + name);
    EXPECT_EQ(Find("/tmp/find/", 0), (Texts{"/tmp/find/C.PNG", "/tmp/find/b.png", "/tmp/find/lang_é.txt"}));
    // Without the closing slash the paths must come out the same. Sorting runs over the full
    // paths, which puts the subfolder's file third, before lang_é.txt.
    EXPECT_EQ(Find("/tmp/find", 1).at(2), "/tmp/find/dir.png/a.png");
    EXPECT_EQ(Find("/tmp/missing", 1), Texts());
    EXPECT_EQ(Find("", 1), Texts());

    EXPECT_TRUE(pathFileExist("/tmp/find/b.png"));
    EXPECT_FALSE(pathFileExist("/tmp/find/a.png"));
    EXPECT_FALSE(pathFileExist(""));
}

TEST(FileTest, EveryEncodingGivesTheSameLines)
{
    // Ċ is U+010A, so in UTF-16 one of its two bytes equals a newline and splitting by bytes would
    // cut it apart. The cases are UTF-8 without and with a mark, UTF-8 with a zero before the
    // newline, and UTF-16 in both byte orders. A newline at the end must not add an empty line.
    for (const std::string& bytes :
         {"Ċ\n\nb"s, "\xEF\xBB\xBFĊ\n\nb\n"s, "Ċ\0\n\nb"s, "\xFF\xFE\n\1\n\0\n\0b\0"s, "\xFE\xFF\1\n\0\n\0\n\0b"s}) {
        WriteFile("/tmp/text", bytes);
        ETL_FileHelper::chFile_WText file;
        ASSERT_TRUE(file.Open("/tmp/text", 0));
        Texts lines;
        for (chWString line; file.ReadString(line, '\n');)
            lines.push_back(chW2UTF8(line.c_str()).c_str());
        EXPECT_EQ(lines, (Texts{"Ċ", "", "b"}));
        // Four letters are compared so that the closing newline of the second case is left out.
        EXPECT_EQ(ETL_FileHelper::etlDumpTextFileW("/tmp/text").MidLetters(0, 4), chUTF82W("Ċ\n\nb"));
    }
    // A folder must be refused just like a missing file.
    for (const char* path : {"/tmp/missing", "/tmp"}) {
        EXPECT_FALSE(ETL_FileHelper::chFile_WText().Open(path, 0));
        EXPECT_TRUE(ETL_FileHelper::etlDumpTextFileW(path).empty());
    }
}

TEST(TextTest, PhrasesAreTakenOneAfterTheOther)
{
    Texts phrases;
    // Each call moves rest past the phrase and its comma, which ends the loop at the closing zero.
    // The two commas in a row give an empty phrase.
    for (const char* rest = "123,,abc"; *rest;)
        phrases.push_back(ETL_StringHelper::etlPeekPhraseByCharToken(rest, ",").c_str());
    EXPECT_EQ(phrases, (Texts{"123", "", "abc"}));
}

TEST(TraceTest, FormatsBothWidths)
{
    const test::LogCapture log;
    // The percent sign inside the argument must be printed as it is and not be read as a format.
    ETL_TraceHelper::etlTrace(2, "%hs = \"%ls\"(%d)", "100%s", u"é", 1);
    EXPECT_EQ(log.Text(), "100%s = \"é\"(1)\n");
}

TEST(SleepTest, TakesMillisecondsUnlessSkipped)
{
    int asked = 0;
    // The handler takes the place of the wait, without which this call would last over 16 minutes.
    // It refers to a local variable and is removed before the real sleep, so asked keeps the first
    // value.
    sim::SetSleepHandler([&](int milliseconds) { asked = milliseconds; });
    etlSleep(1000000);
    sim::SetSleepHandler({});

    const ETL_BaseHelper::chTickTimer timer;
    etlSleep(20);
    EXPECT_GE(timer.GetMicrosecond(), 20000);
    EXPECT_EQ(asked, 1000000);
}

} // namespace
