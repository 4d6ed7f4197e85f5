// Walks the menus from the idle screen by keys alone, opens every page that they and the pages' own links lead to,
// and leaves each again. A page fails when it does not open, cannot be left, draws a translation marker or asks for
// a picture that does not exist. With CRAWL_SHOTS=FOLDER it also saves a screenshot of every page there.
#include "simulator/shell/Screen.h"
#include "tests/support/PhoneTest.h"

#include <QDir>

#include <set>

namespace {

constexpr int MAX_LINK_DEPTH = 2;
constexpr char MARKER[] = "?`";
const char* const MISSING_PICTURE_LINES[] = {"Theme image missing", "not Exsit!"};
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
    static QString DismissBoxes()
    {
        QString texts;
        for (int tries = 0; tries < 5 && !Popup().isEmpty(); ++tries) {
            texts += Popup() + ' ';
            Keys("Cancel");
        }
        return texts;
    }

    // From the idle screen, by the menu entries' positions.
    void Reach(const std::vector<int>& path)
    {
        Keys("Home");
        DismissBoxes();
        Keys("F4");
        for (const int index : path) {
            GoTo(index);
            Keys("OK");
        }
    }

    void Fail(const QString& where, const QString& what) { m_failures << where + ": " + what; }

    // What was logged since the last look, and is shown now.
    void CheckShown(const QString& where)
    {
        if (sim::ToJson(Screen()).contains(MARKER))
            Fail(where, "draws a translation marker");
        for (const char* line : MISSING_PICTURE_LINES) {
            if (m_log.Text().find(line, m_logSeen) != std::string::npos)
                Fail(where, "asks for a picture that does not exist");
        }
        m_logSeen = m_log.Text().size();
    }

    void Check(const Place& place)
    {
        CheckShown(place.Name());
        const QString folder = qEnvironmentVariable("CRAWL_SHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const QString file = QString("%1/%2-%3.png").arg(folder).arg(++m_shots, 3, 10, QChar('0')).arg(place.page);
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
            DismissBoxes();
            const Place reached = Here();
            if (reached == page)
                continue;
            if (reached == opener)
                return false;
            if (VisitPage(reached, page, depth + 1)) {
                Keys("Cancel");
                DismissBoxes();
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
            const QString notes = DismissBoxes();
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
            DismissBoxes();
            if (Here() != menu) {
                Fail(reached.Name(), "cannot be left back to " + menu.Name());
                Reach(path);
            }
        }
    }

    test::LogCapture m_log;
    size_t m_logSeen = 0;
    std::set<QString> m_seen;
    QStringList m_failures;
    int m_pages = 0;
    int m_shots = 0;
};

} // namespace

TEST_F(Crawl, EveryPageTheMenusLeadToOpensAndCanBeLeft)
{
    Reach({});
    ASSERT_EQ(Here().window, "CDlgMenu");
    VisitMenu({});
    EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join('\n').toStdString();
    EXPECT_GT(m_pages, 20);
    Keys("Home");
    EXPECT_EQ(Here().window, "CDlgIdleScreen");
}
