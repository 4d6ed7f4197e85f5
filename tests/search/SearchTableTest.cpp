/*
 * Searches the contacts through a table widget and checks which rows, page and selection it shows.
 * A search is answered later, not inside the call: AwaitAnswers finishes the requests and then
 * lets the event loop run, so a test waits before it reads Numbers, Page or Current. The seven
 * numbers that start with 200 fill one page of six and leave 2007 alone on the second, which the
 * paging tests build on. Tests about late or dropped answers call the table directly, to act
 * between a request and its answer.
 */
#include "TalkUI/SearchWidget.h"

#include "TalkUI/SearchResultFrame.h"
#include "UICommon/ImageManager/ImageManager.h"
#include "platform/FileSystem.h"
#include "tests/support/Services.h"
#include "tests/support/TestLoop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Runs against the factory contacts: seven with the numbers 2001 to 2007, and one more.
class SearchTable : public test::ServiceTest
{
protected:
    SearchTable()
    {
        GetThemeManager()->ReloadTheme(THEME_FOLDER);
        table = std::make_unique<CSearchTable>(&window);
        // Six rows of 56 pixels make up the height of 336; the highlighting test relies on that
        // row height for its pixel positions.
        table->resize(275, 336);
        window.show();
        // Keyboard focus needs an active window.
        QApplication::setActiveWindow(&window);
    }

    static void AwaitAnswers()
    {
        sim::FinishRequests();
        test::Wait();
    }

    void Search(const QString& key)
    {
        // Passing false starts the search at once instead of after the typing pause.
        table->Search(key, 0, false);
        AwaitAnswers();
    }

    void Press(Qt::Key key, int times = 1)
    {
        // The presses go out together before answers are awaited, so a step that turns the page
        // needs a call of its own.
        for (int press = 0; press < times; ++press)
            QTest::keyClick(table.get(), key);
        AwaitAnswers();
    }

    std::string Numbers() const
    {
        QStringList numbers;
        for (const CSearchResultFrame* row : table->findChildren<CSearchResultFrame*>()) {
            // Hidden row frames are skipped, so a table without hits reads as an empty string.
            if (row->isVisible())
                numbers << row->GetNumber();
        }
        return numbers.join(' ').toStdString();
    }

    CPageCtrl* PageCtrl() const { return table->findChild<CPageCtrl*>(); }
    std::string Page() const { return PageCtrl()->findChild<QLabel*>()->text().toStdString(); }
    std::string Current() const { return table->GetCurrentItemNum().toStdString(); }

    // Must stay declared before the table: members are destroyed in reverse order, so the table
    // goes first and the window does not delete it a second time as its child.
    QWidget window;
    std::unique_ptr<CSearchTable> table;
};

constexpr char FIRST_PAGE[] = "2001 2002 2003 2004 2005 2006";

} // namespace

TEST_F(SearchTable, QuickTypingStartsOneSearchAfterAPause)
{
    const test::LogCapture log;
    for (const char* key : {"e", "em", "emm"})
        table->Search(key);
    ASSERT_TRUE(test::WaitUntil([&] { return Numbers() == "2005"; }));
    EXPECT_TRUE(log.Contains("SuperSearch_SearchUnion [emm] [0] [6]"));
    // The closing bracket keeps this text from matching the search for emm.
    EXPECT_FALSE(log.Contains("SuperSearch_SearchUnion [em]"));

    QElapsedTimer pause;
    pause.start();
    table->Search("7");
    ASSERT_TRUE(test::WaitUntil([&] { return Numbers() == "2007"; }));
    EXPECT_GT(pause.elapsed(), 350);
}

TEST_F(SearchTable, TakesOnlyAnswersForTheCurrentKeyWhileVisible)
{
    table->Search("ben", 0, false);
    EXPECT_EQ(Numbers(), "") << "answered from inside the call";
    table->ClearData();
    AwaitAnswers();
    EXPECT_EQ(Numbers(), "");

    table->Search("ben", 0, false);
    // An answer that comes in while the table is hidden is dropped, not kept for the next show.
    table->hide();
    AwaitAnswers();
    table->show();
    EXPECT_EQ(Numbers(), "");

    // This search is still in its typing pause, so the answer passed in directly is the one that
    // fills the table. Its key jür counts as JÜR, so case is ignored for letters beyond ASCII too.
    table->Search("JÜR");
    NS_SS::CSuperSearchCBData answer({{{"Jürgen", "42", "", PT_UNKNOWN}}, "jür", 0, 6, 1});
    table->OnTaskActionCallback(&answer);
    EXPECT_EQ(Numbers(), "42");
}

TEST_F(SearchTable, NamesAndKeysAreUtf8)
{
    Search("weiß");
    table->SelectFirstItem();
    EXPECT_EQ(table->GetCurrentItemContent().name, "Jürgen Weiß");

    table->ClearData();
    table->SetCustomList({{"Анна", "1", {}, {}, {}}});
    table->SelectFirstItem();
    EXPECT_EQ(table->GetCurrentItemContent().name, "Анна");
}

TEST_F(SearchTable, PageButtonsWrapAround)
{
    Search("200");
    EXPECT_EQ(Numbers(), FIRST_PAGE);

    const QList<QAbstractButton*> buttons = PageCtrl()->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        // With two pages either direction leads from 1/2 to 2/2 and back again, so each button has
        // to wrap once.
        for (const auto& [page, numbers] : {std::pair("2/2", "2007"), std::pair("1/2", FIRST_PAGE)}) {
            QTest::mouseClick(button, Qt::LeftButton);
            AwaitAnswers();
            EXPECT_EQ(Page(), page);
            EXPECT_EQ(Numbers(), numbers);
        }
    }
    // Without this check an empty list of buttons would let the loop pass untested.
    EXPECT_EQ(buttons.size(), 2);

    Search("nobody");
    EXPECT_FALSE(PageCtrl()->isVisible());
}

TEST_F(SearchTable, KeysWalkThroughThePagesAndOutAtBothEnds)
{
    QSignalSpy left(table.get(), &CSearchTable::SearchTableNoFocus);
    Search("200");
    Press(Qt::Key_Up);
    EXPECT_EQ(Current(), "");
    Press(Qt::Key_Down, 6);
    EXPECT_EQ(Current(), "2006");
    // Going from 2006 to 2007 takes two presses with the page turn awaited between them. The third
    // press finds no further row, so the table gives up its selection and signals that it was
    // left.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(Current(), "2007");
    EXPECT_EQ(left.count(), 0);
    Press(Qt::Key_Down);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(Current(), "");

    table->SelectFirstItem();
    AwaitAnswers();
    EXPECT_EQ(Current(), "2001");
    EXPECT_TRUE(table->IsSelectItem());
    Press(Qt::Key_Up);
    EXPECT_EQ(left.count(), 2);
    EXPECT_FALSE(table->hasFocus());

    table->SelectLastItem();
    AwaitAnswers();
    EXPECT_EQ(Current(), "2007");
    // 2007 is alone on page two, so Up turns back to page one instead of leaving the table.
    Press(Qt::Key_Up);
    EXPECT_EQ(Numbers(), FIRST_PAGE);
}

TEST_F(SearchTable, CustomRowsGiveWayToHitsThatCarryNoData)
{
    QSignalSpy clicked(table.get(), &CSearchTable::clickItem);
    QSignalSpy entered(table.get(), &CSearchTable::enterItem);
    table->AddCustomItem("Home", "11", 1);
    table->AddCustomItem("Taxi", "22", 2);
    table->UpdateCustomListToTable();
    AwaitAnswers();
    EXPECT_EQ(Numbers(), "11 22");
    // The last value of an entry does not count: 8 and 9 still match the rows added with 1 and 2,
    // while a list without Taxi is a change.
    EXPECT_FALSE(table->IsCustomListChanged({{"Home", "11", {}, {}, 8}, {"Taxi", "22", {}, {}, 9}}));
    EXPECT_TRUE(table->IsCustomListChanged({{"Home", "11", {}, {}, 1}}));

    QTest::mouseClick(table->cellWidget(1, 0), Qt::LeftButton, {}, {100, 20});
    EXPECT_EQ(clicked.value(0), QVariantList({"22", 2}));

    Search("ben");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    // The hit takes the place of the row that carried the data 1, so an invalid QVariant shows
    // that nothing of the custom row was left behind.
    EXPECT_EQ(entered.value(0), QVariantList({"2002", QVariant()}));
}

TEST_F(SearchTable, ARefusedSearchLeavesNothingToPick)
{
    QSignalSpy entered(table.get(), &CSearchTable::enterItem);
    Search("200");
    table->SelectFirstItem();
    // A search from -1 is turned away without touching the earlier selection.
    table->Search("other", -1, false);
    EXPECT_EQ(Current(), "2001");

    const test::FailingRequests refused("Search");
    Search("ben");
    table->SelectLastItem();
    // Row 3 showed 2004 before the failed search. Choosing it and pressing Return must not hand
    // out that old number.
    table->setCurrentCell(3, 0);
    Press(Qt::Key_Return);
    EXPECT_EQ(Numbers(), "");
    EXPECT_EQ(entered.count(), 0);
}

TEST_F(SearchTable, MayBeDestroyedWhileItsAnswerIsOnTheWay)
{
    const test::LogCapture log;
    table->Search("ben", 0, false);
    // The answer for ben is now waiting to be delivered, while the request for emma is still open
    // when the table is destroyed.
    sim::FinishRequests();
    table->Search("emma", 0, false);
    table.reset();
    AwaitAnswers();
    EXPECT_FALSE(log.Contains("OnTaskActionCallback"));
}

TEST_F(SearchTable, HighlightsTheCurrentRowAndFindsAllItsPictures)
{
    const test::LogCapture log;
    Search("200");
    Press(Qt::Key_Down, 3);
    const QImage screen = window.grab().toImage();
    const QColor pressed = ThemeImage("Theme1/list_item_click_bg.png").toImage().pixelColor(0, 0);
    // Three presses select row index 2, so among the six samples just the one at y = 2 * 56 + 3 =
    // 115 may have the highlight colour.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(screen.pixelColor(220, row * 56 + 3) == pressed, row == 2) << row;
    EXPECT_FALSE(log.Contains("Theme image missing"));
}

TEST_F(SearchTable, RowsFindAContactPictureByPathOrUnderTmp)
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    // PNG is lossless despite the file's name, so the exact comparison with Qt::red holds; JPEG
    // could shift the colour.
    ASSERT_TRUE(red.save(MapPhonePath("/tmp/face.jpg"), "PNG"));

    const test::LogCapture log;
    CSearchResultFrame row;
    // The missing picture has to come last: the log keeps its lines between passes, so its error
    // would fail the check of a later path that is found.
    for (const auto& [path, found] : {std::pair("/tmp/face.jpg", true), {"face.jpg", true}, {"none.jpg", false}}) {
        row.SetContactPic(path);
        EXPECT_EQ(row.grab().toImage().pixelColor(20, 20) == Qt::red, found) << path;
        EXPECT_EQ(log.Contains("ContactPic path is error"), !found) << path;
    }
}

// A page move may select the first or the last row of the page that it shows; a new key, or the table cleared for one,
// starts with no row selected, whichever move came before.
TEST_F(SearchTable, ANewKeyStartsWithoutTheRowThatAPageMoveSelected)
{
    // Each move starts on page one of two. SetPageUp therefore wraps round to page two, where 2007
    // is both the first and the last row.
    const struct
    {
        const char* move;
        std::function<void(CSearchTable&)> make;
        const char* selected;
    } moves[] = {
        {"to the last row", [](CSearchTable& t) { t.SelectLastItem(); }, "2007"},
        {"back to the first row",
         [](CSearchTable& t) {
             // Lets page two arrive first, so that the second move really has to turn back.
             t.SelectLastItem();
             AwaitAnswers();
             t.SelectFirstItem();
         },
         "2001"},
        {"down, to the first row", [](CSearchTable& t) { t.SetPageDown(SEARCH_SELECT_FIRST); }, "2007"},
        {"up, to the last row", [](CSearchTable& t) { t.SetPageUp(SEARCH_SELECT_LAST); }, "2007"},
    };
    const std::pair<const char*, std::function<void(CSearchTable&)>> starts[] = {
        {"a new key", [](CSearchTable& t) { t.Search("ben"); }},
        {"cleared, then searched at once",
         [](CSearchTable& t) {
             t.ClearData();
             t.Search("ben", 0, false);
         }},
    };
    for (const auto& [start, search] : starts) {
        for (const auto& move : moves) {
            SCOPED_TRACE(std::string(start) + " after a move " + move.move);
            table->ClearData();
            Search("200");
            move.make(*table);
            AwaitAnswers();
            ASSERT_EQ(Current(), move.selected);

            search(*table);
            // The delayed search makes its request only after the pause, so requests are finished
            // again on every poll; doing it once beforehand would be too early.
            ASSERT_TRUE(test::WaitUntil([&] {
                sim::FinishRequests();
                return Numbers() == "2002";
            }));
            EXPECT_EQ(Current(), "");
        }
    }
}
