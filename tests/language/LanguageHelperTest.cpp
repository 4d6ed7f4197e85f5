/*
 * Checks the way from an English text to its translation: TranslateText marks a text with its
 * length in bytes, and ParseLangText replaces each marked piece with its entry in the helper's
 * table, or with the bare piece if there is none. The fixture writes language files under phone
 * paths, loads them into its helper and deletes them after each test. Loading adds to the table
 * without replacing entries, so a test that wants a fresh language has to empty it first. The last
 * tests cover the list of languages and the font, which is set for the whole application.
 */
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/FileSystem.h"
#include "simulator/shell/Fonts.h"
#include "tests/support/Services.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QRawFont>

#include <ctime>

namespace {

const QString USER = "/config/language/";
const QString FACTORY = "/phone/resource/language/";

class Language : public test::ServiceTest
{
protected:
    // Files left behind would be listed and loaded by later tests.
    ~Language() override
    {
        for (const QString& file : qAsConst(m_files))
            QFile::remove(file);
    }

    // Opening truncates a file that is already there and the destructor deletes it, so its old
    // content does not come back. A failed assertion leaves only this method, and the calling test
    // runs on.
    void Write(const QString& phonePath, const QByteArray& bytes)
    {
        QFile file(MapPhonePath(phonePath));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        m_files += file.fileName();
    }

    void Load(const QByteArray& bytes)
    {
        Write(USER + "lang-Test.txt", bytes);
        // Without this, entries of an earlier Load would win over the new ones. The file is
        // already closed here, so all its bytes can be read.
        m_helper.UninitializeLangHelper();
        m_helper.InitializeLangHelper("Test");
    }

    std::string Parsed(const QString& text) const { return m_helper.ParseLangText(text).toStdString(); }
    std::string Shown(const QString& english) const { return Parsed(TranslateText(english)); }

    CLanguageHelper m_helper;
    QStringList m_files;
};

// "Save" has 4 bytes and gets 04; the six umlauts take two bytes each in UTF-8 and get 12. The
// last text already holds a mark behind "1." and gets no second one.
TEST_F(Language, MarksATextOnceWithItsLengthInBytes)
{
    EXPECT_EQ(TranslateText(nullptr), "");
    EXPECT_EQ(TranslateText(QString()), "");
    EXPECT_EQ(TranslateText("Save"), "?`04Save");
    EXPECT_EQ(TranslateText(QString("äöüäöü")), "?`12äöüäöü");
    EXPECT_EQ(TranslateText("1.?`04Save"), "1.?`04Save");
}

TEST_F(Language, ExpandsEveryMarkedPiece)
{
    // This text is 123 bytes long and starts with digits, so its length needs three digits and
    // must still be told apart from the text. "24 Hour" tests the same for two digits: in "?`0724
    // Hour" the length is 07, not 0724.
    const QByteArray longText = "24" + QByteArray(121, 'x');
    Load(R"("Save"="Sichern" "24 Hour"="24 Stunden" "Nested"="<?`04Save>" ")" + longText + R"("="Lang")");

    EXPECT_EQ(Parsed("Line ?`04Save 1, ?`04Back"), "Line Sichern 1, Back");
    EXPECT_EQ(Parsed("?`00y"), "y");
    EXPECT_EQ(Parsed("it`s plain?"), "it`s plain?");
    EXPECT_EQ(Shown("24 Hour"), "24 Stunden");
    // The translation holds a mark itself, which is expanded in turn.
    EXPECT_EQ(Shown("Nested"), "<Sichern>");
    EXPECT_EQ(Parsed(TranslateText(longText.constData()) + "5"), "Lang5");
    // 99 is the last length that fits in two digits, and 100 the first that does not.
    for (const int length : {99, 100})
        EXPECT_EQ(Shown(QString(length, '7')), std::string(length, '7'));
}

// One bad mark keeps the whole text as it was, even the good piece before it, as in "?`04Save
// ?`09Save", where 9 bytes are announced and 4 follow. The largest int would overflow if it were
// added to a position, and "Loop" translates to a text that marks itself, so expanding it would
// never end.
TEST_F(Language, LeavesAMalformedTextUnchanged)
{
    Load(R"("Save"="Sichern" "Loop"="again ?`04Loop")");
    for (const char* text : {"?`", "?`0", "x?`00", "?`09Save", "?`04Save ?`09Save", "?`-4Save", "ab?`-9Save",
                             "?`<5>Save", "?`<-4>Save", "?`<2147483647>x", "?`04Loop"})
        EXPECT_EQ(Parsed(text), text);
}

TEST_F(Language, ReadsPairsAnywhereInAFile)
{
    Load("Name=Test\n# a \"comment\n"
         "\"Save\" \t=\t \"Sichern\"\r\n"
         "\"Save\"=\"Second\"\n"
         "\"Missing sign\" \"x\"\n"
         "\"Empty\"=\"\"\n"
         "\"Say \\\"hi\\\"\"=\"a\\nb\\tc\"\n"
         "\"Two\nlines\"=\"שתי\nשורות\"\n"
         "\\\"Stray\"=\"found\"\n"
         "\"Unclosed\"=\"x");
    // The open quote in the "#" line must not upset the pairs after it, and the first entry for
    // "Save" stays. An empty value, a missing sign or an unclosed value leaves the English text.
    // In a value, \n becomes a line break while \t stays as two characters.
    const std::pair<const char*, const char*> cases[] = {
        {"Save", "Sichern"},        {"Missing sign", "Missing sign"}, {"Empty", "Empty"},
        {"Say \"hi\"", "a\nb\\tc"}, {"Two\nlines", "שתי\nשורות"},     {"Unclosed", "Unclosed"},
    };
    for (const auto& [english, shown] : cases)
        EXPECT_EQ(Shown(english), shown);

    // Outside a quoted text, a backslash does not stop the quote after it from opening a key.
    Load(R"("a"="b" \"Stray"="found")");
    EXPECT_EQ(Shown("Stray"), "found");

    // UTF-16 in the machine's byte order. The letter is U+010A, so one of its bytes equals a line
    // feed and would break the value if the file were read byte by byte.
    const QString wide = QChar(QChar::ByteOrderMark) + QString("\"Save\"=\"Ċ\"");
    Load(QByteArray(reinterpret_cast<const char*>(wide.utf16()), 2 * wide.size()));
    EXPECT_EQ(Shown("Save"), "Ċ");
}

TEST_F(Language, TheFirstLanguageWinsUntilTheTableIsEmptied)
{
    Write(USER + "2.GUI.French.lang", R"("Save"="Sauver" "Back"="Retour")");
    EXPECT_EQ(Shown("Save"), "Save");
    Load(R"("Save"="Sichern")");
    // A second language only fills gaps: "Save" keeps its German entry, while "Back", which had
    // none, becomes French.
    m_helper.InitializeLangHelper("French");
    EXPECT_EQ(Shown("Save"), "Sichern");
    EXPECT_STREQ(m_helper.Translate(QString("Back")).c_str(), "Retour");

    m_helper.UninitializeLangHelper();
    EXPECT_STREQ(m_helper.Translate(QString("Save")).c_str(), "Save");
    EXPECT_TRUE(m_helper.LoadLanguage("/config/language/2.GUI.French.lang"));
    EXPECT_EQ(Shown("Save"), "Sauver");
}

TEST_F(Language, AMissingLanguageIsReportedAndLeavesEnglish)
{
    const test::LogCapture log;
    // The result is true even though no file was found; only the log tells.
    EXPECT_TRUE(m_helper.InitializeLangHelper("Klingon"));
    EXPECT_TRUE(log.Contains("Language File Name() is inexist!")) << log.Text();
    EXPECT_EQ(Shown("Save"), "Save");
}

TEST_F(Language, TheFactoryEnglishNamesTheKeyLikeTexts)
{
    // No file is written here, so the entries come from the phone's own English. Such keys are no
    // readable texts and need an entry even in English.
    m_helper.InitializeLangHelper("English");
    EXPECT_EQ(Shown("Paging_softkey"), "Paging");
    EXPECT_EQ(Shown("Exit_Disposition_Code"), "Exit");
}

TEST_F(Language, LoadsHugeAndDamagedFilesInLinearTime)
{
    // Sixteen times the size would cost 256 times as much if the time were quadratic.
    for (const QByteArray piece : {R"("key" = "value" )", R"(\")", "\"", "x", R"("=")", "\xff\xfe\x80"}) {
        const auto cost = [&](int size) {
            // The opening quote keeps \xff\xfe from the start of the file, where it would be a
            // byte order mark. The lines at the end check that the reader finds its way back to a
            // proper pair after the damage.
            const QByteArray bytes = '"' + piece.repeated(size / piece.size()) + "\n\"\"\n\"Save\"=\"Sichern\"";
            const std::clock_t start = std::clock();
            Load(bytes);
            return std::clock() - start;
        };
        const std::clock_t small = cost(8'000);
        // Linear reading costs about 16 times as much; 80 leaves room for noise and is still far
        // below 256.
        ASSERT_LT(cost(128'000), 80 * small) << piece.constData();
        EXPECT_EQ(Shown("Save"), "Sichern") << piece.constData();
    }
}

TEST_F(Language, ListsEachLanguageOnceAndPrefersTheUsersFile)
{
    // With "lang_" and ".txt" the file name has 239 characters, below the usual limit of 255.
    const QString longName(230, 'n');
    Write(USER + "7.GUI.English.lang", "FONT= Arial\r\n; Name=  My English  \r\nName=Later");
    Write(USER + "8.GUI.English.lang", "Name=Ignored");
    Write(FACTORY + "2.GUI.German.lang", "Name=Replaced");
    Write(FACTORY + "lang-German.txt", "");
    Write(FACTORY + "x.GUI.Nameless.lang", "Name=Left out");
    Write(USER + "lang_" + longName + ".txt", "Name=Long");

    CLangInfoArray list;
    ASSERT_TRUE(m_helper.GetAllLangInfo(list));
    std::vector<std::string> rows;
    for (const CLangInfo& info : list) {
        // A shortened name would fail this comparison and add a row that is not expected.
        if (info.strLanguageName.GetLength() == longName.size())
            rows.emplace_back(info.strDisplayName.c_str());
        else
            rows.emplace_back((info.strDisplayName + "|" + info.strFilePath + "|" + info.strFontName).c_str());
    }
    // The first "Name" counts, trimmed and even behind a semicolon. The empty German file beats
    // the other one in its folder and is shown under its language name.
    EXPECT_EQ(rows, (std::vector<std::string>{"My English|/config/language/7.GUI.English.lang|Arial",
                                              "German|/phone/resource/language/lang-German.txt|", "Long"}));

    chString path;
    EXPECT_TRUE(m_helper.GetFilePathByLanguage(path, "English"));
    for (const char* unknown : {"Nameless", "english", "", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(m_helper.GetFilePathByLanguage(path, unknown));
    // The failed lookups have left the path as it was.
    EXPECT_STREQ(path.c_str(), "/config/language/7.GUI.English.lang");
}

TEST_F(Language, ChoosesTheFontOnceAndOnlyWhenItsFileIsThere)
{
    Write(USER + "lang-German.txt", "FONT=Arial");
    // Asked of a helper of its own, since m_helper would keep Tahoma as its choice.
    EXPECT_STREQ(CLanguageHelper().GetFontByLanguage("German"), "Tahoma");

    // An empty file is enough, and the case of its name does not matter.
    Write("/phone/resource/fonts/ARIAL.TTF", "");
    test::Set("LanguageGuiLang", "German");
    EXPECT_STREQ(m_helper.GetFontByLanguage(""), "Arial");
    m_helper.InitializeLangHelper("English");
    // The font chosen for German stays although English is loaded.
    EXPECT_EQ(QApplication::font(), QFont("Arial", 18, QFont::Bold));
}

TEST_F(Language, TheDefaultFontIsAnInstalledFaceWithHebrew)
{
    Write("/phone/resource/fonts/damaged.ttf", "no font");
    const test::LogCapture log;
    sim::InstallFonts();
    EXPECT_TRUE(log.Contains("damaged.ttf"));

    m_helper.InitializeLangHelper("English");
    // QFontInfo names the face really used, where QFont would only repeat the request.
    const QString family = QFontInfo(QApplication::font()).family();
    EXPECT_TRUE(family == "Liberation Sans" || family == "Tahoma") << qPrintable(family);
    EXPECT_TRUE(QRawFont::fromFont(QApplication::font()).supportsCharacter(QChar(u'א')));
}

} // namespace
