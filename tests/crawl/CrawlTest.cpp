// Walks the menus from the idle screen by keys alone, opens every page that they and the pages' own links lead to,
// and leaves each again. A page fails when it does not open, cannot be left, draws a translation marker, draws a text
// below a readable size, has an edit without the focus that does not show the start of its text, asks for a picture
// that does not exist, reads a setting that has no default, or shows a key-like text that the English language file
// gives no words for. In German it fails on every marked text drawn that the German file does not translate. Each
// crawl runs also with names from outside as long as users give them. With CRAWL_SHOTS=FOLDER it saves a screenshot
// of every page there, named by language.
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/FileSystem.h"
#include "platform/FrameList.h"
#include "platform/PopupBox.h"
#include "platform/ScreenFrame.h"
#include "platform/SoftKeyBar.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/MenuWindow.h"
#include "simulator/shell/Screen.h"
#include "simulator/shell/WindowStack.h"
#include "simulator/widgets/Look.h"
#include "tests/support/PhoneTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <set>

namespace {

constexpr int MAX_LINK_DEPTH = 2;
constexpr char MARKER[] = "?`";
constexpr int READABLE_PIXELS = 13;
const char* const MISSING_PICTURE_LINES[] = {"Theme image missing", "not Exsit!"};
constexpr char UNKNOWN_KEY_LINE[] = ", which has no default";
// Windows on which OK sends what the window holds, as their Save softkey does. Their rows lead nowhere.
const std::set<QString> OK_SENDS = {"CDlgACDDispositionCode", "CDlgACDEscalateTo", "CDlgACDUnavailableReason",
                                    "CDlgHotelingLogin", "CDlgHotDeskBase"};

// Where a step of the crawl stands.
struct Place
{
    QString window;
    QString page;
    QString title;

    bool operator==(const Place& other) const
    {
        return window == other.window && page == other.page && title == other.title;
    }
    bool operator!=(const Place& other) const { return !(*this == other); }
    QString Name() const { return page.isEmpty() ? window + " \"" + title + '"' : page + " \"" + title + '"'; }
};

// The English keys of a text's marked pieces: the marker, the key's length in bytes as two digits or, from 100 bytes
// on, as a number in angle brackets, and the key. A piece inside a key counts too.
QStringList MarkedKeys(const QString& text)
{
    static const QRegularExpression header(R"(\?`(?:<(\d+)>|(\d\d)))");
    QStringList keys;
    const QByteArray bytes = text.toUtf8();
    const QString latin = QString::fromLatin1(bytes); // one character per byte, so that positions are byte offsets
    for (QRegularExpressionMatchIterator pieces = header.globalMatch(latin); pieces.hasNext();) {
        const QRegularExpressionMatch piece = pieces.next();
        const int length = (piece.capturedLength(1) > 0 ? piece.captured(1) : piece.captured(2)).toInt();
        keys << QString::fromUtf8(bytes.mid(piece.capturedEnd(), length));
    }
    return keys;
}

// A language file's pairs, read the way the file's format describes them: English key, translation.
QHash<QString, QString> LanguageFilePairs(const char* language)
{
    chString path;
    if (!CLanguageHelper::GetFilePathByLanguage(path, language))
        return {};
    QFile file(MapPhonePath(QString::fromUtf8(path.c_str())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression pair(R"x("((?:\\"|[^"])+)"[ \t]*=[ \t]*"((?:\\"|[^"])+)")x");
    const auto unescaped = [](QString text) { return text.replace("\\n", "\n").replace("\\\"", "\""); };
    QHash<QString, QString> pairs;
    const QString text = QString::fromUtf8(file.readAll());
    for (QRegularExpressionMatchIterator found = pair.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        pairs.insert(unescaped(match.captured(1)), unescaped(match.captured(2)));
    }
    return pairs;
}

// Every text that the screen draws now, still marked: labels, buttons, combo boxes with all their entries, list
// rows, menu entries, the title, the softkeys and the top box. Edits hold what the user typed and are left out.
QStringList TextsDrawn()
{
    QStringList texts;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible())
                texts << label->text();
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible())
                texts << button->text();
        }
        for (const QComboBox* box : window->findChildren<QComboBox*>()) {
            for (int index = 0; box->isVisible() && index < box->count(); ++index)
                texts << box->itemText(index);
        }
        for (const CListItem* item : window->findChildren<CListItem*>()) {
            if (item->isVisible())
                texts << item->GetLabelText() << item->GetNoteText();
        }
        for (const qSoftButton* button : window->findChildren<qSoftButton*>()) {
            if (button->isVisible())
                texts << button->GetTitle();
        }
    }
    if (const auto* menu = dynamic_cast<sim::MenuWindow*>(UIManager_GetTopWindow())) {
        for (const sim::MenuEntry& entry : menu->Entries())
            texts << QString::fromStdString(entry.displayText);
    }
    if (const CTitleBar* title = GetMainWndInstance()->GetTitle(); title->isVisible())
        texts << title->GetTitle();
    if (const CDlgBasePopupBox* box = MsgBox_GetTopPopupBox())
        texts << box->GetText() << box->GetButtonTitles();
    return texts;
}

// A key rather than a text, such as "Paging_softkey": the language files must give even English words for it.
bool IsKeyLike(const QString& text)
{
    static const QRegularExpression key("^(\\w+_\\w+|[A-Z][a-z]+[A-Z][A-Za-z]*)$");
    return key.match(text).hasMatch();
}

class Crawl : public test::PhoneTest
{
protected:
    static Place Here()
    {
        const sim::Screen screen = Screen();
        return {screen.window, screen.page.value_or(QString()), screen.title};
    }

    static int SelectedIndex()
    {
        const std::vector<sim::ScreenRow> rows = Screen().rows;
        for (size_t index = 0; index < rows.size(); ++index) {
            if (rows[index].selected)
                return static_cast<int>(index);
        }
        return -1;
    }

    static bool GoTo(int index)
    {
        for (int steps = static_cast<int>(Screen().rows.size()) * 2; steps > 0; --steps) {
            const int selected = SelectedIndex();
            if (selected == index)
                return true;
            Keys(selected < index ? "Down" : "Up");
        }
        return SelectedIndex() == index;
    }

    // Closes whatever boxes are open, declining where a box asks.
    QString DismissBoxes(const QString& where)
    {
        QString texts;
        for (int tries = 0; tries < 5 && !Popup().isEmpty(); ++tries) {
            CheckTranslated(where + " in a box");
            texts += Popup() + ' ';
            Keys("Cancel");
        }
        return texts;
    }

    // From the idle screen, by the menu entries' positions.
    void Reach(const std::vector<int>& path)
    {
        Keys("Home");
        DismissBoxes("the idle screen");
        Keys("F4");
        for (const int index : path) {
            GoTo(index);
            Keys("OK");
        }
    }

    void Fail(const QString& where, const QString& what) { m_failures << where + ": " + what; }

    // Each text without a translation is reported once, where it was first drawn.
    void CheckTranslated(const QString& where)
    {
        for (const QString& text : TextsDrawn()) {
            for (const QString& key : MarkedKeys(text)) {
                if ((m_allTranslated || IsKeyLike(key)) && !m_translated.contains(key) &&
                    m_untranslated.insert(key).second)
                    Fail(where, "shows \"" + key + "\", which has no translation");
            }
        }
    }

    // Paints the whole screen anew and looks at its smallest text and at its edits.
    void CheckReadable(const QString& where)
    {
        sim::TakeSmallestTextDrawn();
        GetMainWndInstance()->grab();
        const sim::DrawnText smallest = sim::TakeSmallestTextDrawn();
        if (smallest.pixels > 0 && smallest.pixels < READABLE_PIXELS)
            Fail(where, QString("draws \"%1\" %2 pixels high").arg(smallest.text).arg(smallest.pixels));
        for (QLineEdit* edit : GetMainWndInstance()->findChildren<QLineEdit*>()) {
            if (edit->isVisible() && !edit->hasFocus() && !test::ShowsItsStart(edit))
                Fail(where, "shows the end of \"" + edit->text() + "\" in an edit without the focus");
        }
    }

    // What was logged since the last look, and is shown now.
    void CheckShown(const QString& where)
    {
        if (sim::ToJson(Screen()).contains(MARKER))
            Fail(where, "draws a translation marker");
        CheckReadable(where);
        CheckTranslated(where);
        for (const char* line : MISSING_PICTURE_LINES) {
            if (m_log.Text().find(line, m_logSeen) != std::string::npos)
                Fail(where, "asks for a picture that does not exist");
        }
        if (const size_t found = m_log.Text().find(UNKNOWN_KEY_LINE, m_logSeen); found != std::string::npos) {
            const size_t start = m_log.Text().rfind('\n', found) + 1;
            Fail(where, QString::fromStdString(m_log.Text().substr(start, found - start)));
        }
        m_logSeen = m_log.Text().size();
    }

    void Check(const Place& place)
    {
        CheckShown(place.Name());
        const QString folder = qEnvironmentVariable("CRAWL_SHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const QString number = QString::number(++m_shots).rightJustified(3, '0');
            const QString name = place.page.isEmpty() ? place.window : place.page;
            const QString file = QString("%1/%2-%3-%4.png").arg(folder, m_language, number, name);
            EXPECT_TRUE(sim::SaveScreenshot(file)) << file.toStdString();
        }
    }

    // Presses OK on each of a page's rows: the rows that lead on open a page, the others do nothing or open a box.
    // On a page where OK saves, it closes the page; then the answer is false, and the crawl is back at the opener.
    bool FollowLinks(const Place& page, const Place& opener, int depth)
    {
        const int rows = static_cast<int>(Screen().rows.size());
        for (int index = 0; index < rows; ++index) {
            if (!GoTo(index))
                continue;
            Keys("OK");
            DismissBoxes(page.Name());
            const Place reached = Here();
            if (reached == page)
                continue;
            if (reached == opener)
                return false;
            if (VisitPage(reached, page, depth + 1)) {
                Keys("Cancel");
                DismissBoxes(reached.Name());
            }
            if (Here() != page) {
                Fail(reached.Name(), "cannot be left back to " + page.Name());
                return true;
            }
        }
        return true;
    }

    // A page that links lead to is visited once; one that a menu entry opens, each time, since entries may differ
    // only in the data that they hand to the page. False when the page has closed itself.
    bool VisitPage(const Place& page, const Place& opener, int depth)
    {
        if (!m_seen.insert(page.Name()).second && depth > 0)
            return true;
        ++m_pages;
        Check(page);
        return depth >= MAX_LINK_DEPTH || OK_SENDS.count(page.page) != 0 || FollowLinks(page, opener, depth);
    }

    void VisitMenu(const std::vector<int>& path)
    {
        const Place menu = Here();
        const int entries = static_cast<int>(Screen().rows.size());
        for (int index = 0; index < entries; ++index) {
            std::vector<int> entryPath = path;
            entryPath.push_back(index);
            if (!GoTo(index)) {
                Fail(menu.Name(), QString("entry %1 cannot be selected").arg(index + 1));
                continue;
            }
            const QString label = Screen().rows[index].label;
            CheckShown(menu.Name());
            Keys("OK");
            const QString notes = DismissBoxes(menu.Name());
            const Place reached = Here();
            if (reached == menu) {
                if (notes.isEmpty())
                    Fail(menu.Name(), "entry \"" + label + "\" opens nothing");
                continue;
            }
            if (reached.page.isEmpty() && reached.window.contains("Menu"))
                VisitMenu(entryPath);
            else if (!VisitPage(reached, menu, 0))
                continue;
            Keys("Cancel");
            DismissBoxes(reached.Name());
            if (Here() != menu) {
                Fail(reached.Name(), "cannot be left back to " + menu.Name());
                Reach(path);
            }
        }
    }

    // Names that come from outside, as long as users give them: an account's label and display name, a line key's
    // label, and the Bluetooth names of the phone and of a device.
    void UseLongNames()
    {
        test::Set("Account1.Label", "Reception Front Desk Main Building");
        test::Set("Account1.DisplayName", "Alexandra Montgomery-Fitzgerald");
        test::Set("LineKey7.Label", "Reception Front Desk Main Building");
        test::Set("Bluetooth.Name", "Alexandra Montgomery-Fitzgerald Desk Phone");
        test::Set("Bluetooth.Device.1.Name", "Alexandra Montgomery-Fitzgerald Conference Headset");
        Restart();
        m_language += "-long-names";
    }

    // Crawls all that the menus lead to, and expects the idle screen back after Home.
    void CrawlFromTheMainMenu()
    {
        Reach({});
        ASSERT_EQ(Here().window, "CDlgMenu");
        VisitMenu({});
        Keys("Home");
        EXPECT_EQ(Here().window, "CDlgIdleScreen");
        Check(Here());
        EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join('\n').toStdString();
        EXPECT_GT(m_pages, 20);
    }

    QString m_language = "english";
    QHash<QString, QString> m_translated = LanguageFilePairs("English");
    bool m_allTranslated = false; // else only the key-like texts need a translation
    std::set<QString> m_untranslated;
    test::LogCapture m_log;
    size_t m_logSeen = 0;
    std::set<QString> m_seen;
    QStringList m_failures;
    int m_pages = 0;
    int m_shots = 0;
};

class GermanCrawl : public Crawl
{
protected:
    GermanCrawl()
    {
        test::Set("LanguageGuiLang", "German");
        Restart();
        m_language = "german";
        m_translated = LanguageFilePairs("German");
        m_allTranslated = true;
    }
};

} // namespace

TEST_F(Crawl, EveryPageTheMenusLeadToOpensAndCanBeLeft)
{
    CrawlFromTheMainMenu();
}

TEST_F(Crawl, EveryPageShowsLongNamesReadably)
{
    UseLongNames();
    CrawlFromTheMainMenu();
}

TEST_F(GermanCrawl, EveryTextThatThePagesShowHasAGermanTranslation)
{
    ASSERT_GT(m_translated.size(), 100);
    CrawlFromTheMainMenu();
}

TEST_F(GermanCrawl, EveryPageShowsLongNamesReadably)
{
    UseLongNames();
    CrawlFromTheMainMenu();
}

// The phone reads the file with its own engine: each pair must come out as written.
TEST_F(GermanCrawl, ThePhoneShowsEveryPairOfTheGermanFileAsWritten)
{
    ASSERT_GT(m_translated.size(), 100);
    for (auto pair = m_translated.cbegin(); pair != m_translated.cend(); ++pair)
        EXPECT_EQ(ParseLangText(TranslateText(pair.key())), pair.value());
}

TEST(MarkedKeys, FindsEveryPieceOfAText)
{
    const QString longText(120, 'x');
    EXPECT_EQ(MarkedKeys(TranslateText("Line") + " 2: " + TranslateText("Jörg")), QStringList({"Line", "Jörg"}));
    EXPECT_EQ(MarkedKeys(TranslateText(longText)), QStringList{longText});
    EXPECT_EQ(MarkedKeys(TranslateText(TranslateText("admin") + ' ' + TranslateText("Password"))),
              QStringList({"admin", "Password"}));
    EXPECT_TRUE(MarkedKeys("Plain text").isEmpty());
}

TEST(KeyLike, TellsKeysFromTexts)
{
    for (const char* key : {"Paging_softkey", "Exit_Disposition_Code", "SignIn", "BridgeID"})
        EXPECT_TRUE(IsKeyLike(key)) << key;
    for (const char* text : {"Save", "Call Waiting", "PPPoE", "IPv4", "Wrap-Up", "AutoP Authority"})
        EXPECT_FALSE(IsKeyLike(text)) << text;
}
