#include "platform/SimultaneousRing.h"
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/WindowStack.h"
#include "tests/hostedpbx/XsiFixture.h"

namespace {

constexpr char NUMBERS[] = "OpenSubPage(simultaneous_ring)";
constexpr char NUMBERS_PAGE[] = "CDlgSimultaneousRingNumbers";
constexpr char EDITOR_PAGE[] = "CDlgSimultaneousRingNew";
const QStringList FACTORY_ROWS = {"1.Status=Off", "5551234=", "5557788="};
// Row 2 holds the second number; the rows of numbers are drawn below the status row.
constexpr int SECOND_NUMBER_Y = 180;

// The factory record of the default account: off, 5551234, and 5557788 with answer confirmation.
class SimultaneousRing : public XsiFixture
{
protected:
    static std::string Stored(int accountId, const std::string& key)
    {
        return Server(accountId, "SimultaneousRing." + key);
    }
    static void SetNumbers(int accountId, int count)
    {
        SetServer(accountId, "SimultaneousRing.Numbers.Count", std::to_string(count));
        for (int number = 1; number <= count; ++number)
            SetServer(accountId, "SimultaneousRing.Numbers." + std::to_string(number) + ".Number",
                      "55500" + std::to_string(number + 10));
    }
    static void OpenFor(int accountId)
    {
        test::Do([accountId] {
            int id = accountId;
            BaseUI_CreateSubPage(SubMenuData(NUMBERS, &id));
        });
    }
    static void EditSecondNumber() { Tap(500, SECOND_NUMBER_Y); }
    // Adds a number in the editor while the server holds its answer; the editor leaves after its two seconds.
    static void AddNumberWhileTheAnswerWaits(const QString& number)
    {
        Keys("F1");
        Type(number);
        Keys("F4");
        test::Wait(2100);
    }
    // The bar closes up over a softkey that a page takes away.
    static void Press(const QString& softkey)
    {
        const int place = Screen().softkeys.indexOf(softkey);
        ASSERT_GE(place, 0) << softkey.toStdString();
        Keys("F" + QString::number(place + 1));
    }
};

TEST_F(SimultaneousRing, ShowsTheServersNumbersAndAddsOne)
{
    HoldAnswers();
    Open(NUMBERS);
    EXPECT_EQ(Popup(), LOADING);
    Answer();
    EXPECT_EQ(Screen().title, "Phone Numbers");
    EXPECT_EQ(Rows(), FACTORY_ROWS);
    EXPECT_EQ(Screen().softkeys, QStringList({"Add", "Delete All", "", "Save"}));

    Keys("F1");
    EXPECT_EQ(Page(), EDITOR_PAGE);
    EXPECT_EQ(Screen().title, "Add Number");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Type("5553333");
    Keys("Down Right F4");
    EXPECT_EQ(Popup(), SAVING);
    Answer();
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Rows().value(3), "5553333=");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "3");
    EXPECT_EQ(Stored(0, "Numbers.3.AnswerConfirmation"), "1");

    // The next save keeps the new number. OK saves too, and stays.
    Keys("Right OK");
    Answer();
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Stored(0, "Active"), "1");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "3");
    EXPECT_EQ(Stored(0, "DoNotRingIfOnCall"), "1");

    Restart();
    Open(NUMBERS);
    Answer();
    EXPECT_EQ(Rows().value(0), "1.Status=On");
    EXPECT_EQ(Rows().size(), 4);
}

TEST_F(SimultaneousRing, TheEditorChangesOrRemovesOneNumber)
{
    Open(NUMBERS);
    EditSecondNumber();
    EXPECT_EQ(Page(), EDITOR_PAGE);
    EXPECT_EQ(Screen().title, "Edit Number");
    EXPECT_EQ(Rows(), QStringList({"1.Phone Number=5557788", "2.Answer Comfimation=On"}));
    EXPECT_EQ(Screen().softkeys.value(0), "Remove");
    // The number itself passes the check of numbers that exist.
    Keys("Down Right F4");
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Stored(0, "Numbers.2.AnswerConfirmation"), "0");

    EditSecondNumber();
    Keys("F1");
    EXPECT_EQ(Popup(), "Delete numbers");
    Keys("Cancel");
    EXPECT_EQ(Page(), EDITOR_PAGE);
    Keys("F1 OK");
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Rows(), QStringList({"1.Status=Off", "5551234="}));
    EXPECT_EQ(Stored(0, "Numbers.Count"), "1");
}

TEST_F(SimultaneousRing, TheEditorSendsNothingForANumberLeftAsItWas)
{
    Open(NUMBERS);
    EditSecondNumber();
    ASSERT_EQ(Page(), EDITOR_PAGE);
    HoldAnswers();
    Keys("Down Right Right F4");
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(IsPending());
    EXPECT_EQ(Page(), NUMBERS_PAGE);
}

// The server may hold a number longer than the field takes: changing only its answer confirmation sends it whole, and
// a number typed over it is sent as typed.
TEST_F(SimultaneousRing, TheEditorSendsANumberLeftAloneAsTheServerSentIt)
{
    const std::string longNumber(33, '5');
    SetServer(0, "SimultaneousRing.Numbers.2.Number", longNumber);
    Open(NUMBERS);
    EditSecondNumber();
    ASSERT_EQ(Page(), EDITOR_PAGE);
    Keys("Down Left F4");
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Stored(0, "Numbers.2.Number"), longNumber);
    EXPECT_EQ(Stored(0, "Numbers.2.AnswerConfirmation"), "0");

    EditSecondNumber();
    ASSERT_EQ(Page(), EDITOR_PAGE);
    const QString typed(30, '6');
    Type(typed);
    Keys("F4");
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Stored(0, "Numbers.2.Number"), typed.toStdString());
}

TEST_F(SimultaneousRing, TheEditorRefusesBadAndRepeatedNumbers)
{
    const struct
    {
        const char* number;
        const char* note;
    } cases[] = {{"", "Invalid Number"}, {"12a", "Invalid Number"}, {"5551234", "Number already exists!"}};
    Open(NUMBERS);
    for (const auto& c : cases) {
        EditSecondNumber();
        Type(c.number);
        Keys("F4");
        EXPECT_EQ(Popup(), c.note) << c.number;
        EXPECT_FALSE(IsPending());
        Keys("Cancel");
        EXPECT_EQ(SelectedLabel(), "1.Phone Number");
        Keys("Cancel");
    }
    EXPECT_EQ(Stored(0, "Numbers.2.Number"), "5557788");

    // A letter still pending on the keypad is part of what is checked.
    Keys("F1");
    Type("555");
    Keys("F2 2 F4");
    EXPECT_EQ(Popup(), "Invalid Number");
    EXPECT_FALSE(IsPending());
}

// The list is rebuilt when the editor's change is confirmed and when the page comes back from under the editor; a
// status that the user switched and has not saved stays as the user left it, and a Save then sends it.
TEST_F(SimultaneousRing, ARebuildKeepsTheStatusTheUserSwitched)
{
    Open(NUMBERS);
    Keys("Right");
    ASSERT_EQ(Rows().value(0), "1.Status=On");
    test::Do([] { sim::PostMessage(MSG_SIMULTANEOUS_RING_SET_DONE, 0, 0); });
    test::Wait();
    EXPECT_EQ(Rows().value(0), "1.Status=On");

    Press("Add");
    ASSERT_EQ(Page(), EDITOR_PAGE);
    Keys("Cancel");
    ASSERT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Rows(), QStringList({"1.Status=On", "5551234=", "5557788="}));
    Press("Save");
    EXPECT_EQ(Stored(0, "Active"), "1");
}

// The saving note of the status is dismissed before the answer: the change is taken back, also on the server, and
// the page stays with the status that the user chose, to be saved again.
TEST_F(SimultaneousRing, DismissingTheSavingNoteTakesTheChangeBack)
{
    Open(NUMBERS);
    HoldAnswers();
    Keys("Right");
    Press("Save");
    ASSERT_EQ(Popup(), SAVING);
    Keys("Cancel");
    EXPECT_FALSE(IsPending());
    Answer();
    test::Wait();
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Rows().value(0), "1.Status=On");
    EXPECT_EQ(Stored(0, "Active"), "0");

    Press("Save");
    Answer();
    EXPECT_EQ(Stored(0, "Active"), "1");
}

TEST_F(SimultaneousRing, TheListHoldsTenNumbers)
{
    SetNumbers(0, 10);
    Open(NUMBERS);
    Keys("F1");
    EXPECT_TRUE(Dismiss("Memory Full!"));
    EXPECT_EQ(Page(), NUMBERS_PAGE);

    Keys("Cancel");
    SetNumbers(0, 9);
    Open(NUMBERS);
    Keys("F1");
    EXPECT_EQ(Page(), EDITOR_PAGE);
}

TEST_F(SimultaneousRing, SwitchingOnWithoutNumbersAsksForOne)
{
    SetNumbers(0, 0);
    Open(NUMBERS);
    EXPECT_FALSE(Screen().softkeys.contains("Delete All"));
    Keys("Right");
    Press("Save");
    EXPECT_TRUE(Dismiss("Need a Number"));
    EXPECT_EQ(Page(), EDITOR_PAGE);
    EXPECT_FALSE(IsPending());
    Type("5552468");
    Keys("F4");
    EXPECT_EQ(Stored(0, "Active"), "1");
    EXPECT_EQ(Stored(0, "Numbers.1.Number"), "5552468");
    EXPECT_EQ(Rows(), QStringList({"1.Status=On", "5552468="}));

    // Off with no numbers is sent as it is.
    Keys("F2 OK");
    EXPECT_EQ(Stored(0, "Active"), "0");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "0");
    EXPECT_FALSE(Screen().softkeys.contains("Delete All"));
}

// The status that the user switched and has not saved stays when the list comes back from the editor: left at once,
// after its number was added, and when the editor's answer reaches the list after the editor has gone. The next Save
// sends it.
TEST_F(SimultaneousRing, TheSwitchedStatusOutlivesAVisitToTheEditor)
{
    Open(NUMBERS);
    Keys("Right");
    ASSERT_EQ(Rows().value(0), "1.Status=On");
    Keys("F1");
    ASSERT_EQ(Page(), EDITOR_PAGE);
    Keys("Cancel");
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Rows().value(0), "1.Status=On");

    Keys("F1");
    Type("5553333");
    Keys("F4");
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Rows(), QStringList({"1.Status=On", "5551234=", "5557788=", "5553333="}));
    EXPECT_EQ(Stored(0, "Active"), "0");

    HoldAnswers();
    AddNumberWhileTheAnswerWaits("5554444");
    ASSERT_EQ(Page(), NUMBERS_PAGE);
    Answer();
    EXPECT_EQ(Rows().value(0), "1.Status=On");
    EXPECT_EQ(Rows().value(4), "5554444=");

    Press("Save");
    Answer();
    EXPECT_EQ(Stored(0, "Active"), "1");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "4");
}

TEST_F(SimultaneousRing, ACancelledDeletionChangesNothing)
{
    Open(NUMBERS);
    HoldAnswers();
    Keys("F2");
    EXPECT_EQ(Popup(), "Delete all numbers");
    Keys("OK");
    EXPECT_EQ(Popup(), "Deleting. Please wait...");
    Keys("Cancel");
    EXPECT_FALSE(IsPending());
    EXPECT_EQ(Rows(), FACTORY_ROWS);
    EXPECT_EQ(Screen().softkeys.value(1), "Delete All");

    // Removing the last number, cancelled and then done: the same number goes, not the one before it.
    EditSecondNumber();
    Keys("F1 OK");
    Keys("Cancel");
    EXPECT_EQ(Page(), EDITOR_PAGE);
    Keys("F1 OK");
    Answer();
    EXPECT_EQ(Stored(0, "Numbers.Count"), "1");
    EXPECT_EQ(Stored(0, "Numbers.1.Number"), "5551234");
}

TEST_F(SimultaneousRing, IsReachedFromIdleForTheOneAccountOrTheChosenOne)
{
    const auto openFromIdle = [] {
        Keys("Home F4");
        Select("Features");
        Keys("OK");
        Select("Call Control");
        Keys("OK");
        Select("Simultaneous Ring Personal");
        Keys("OK");
    };
    openFromIdle();
    EXPECT_EQ(Page(), "CDlgSRPLineSelect");
    Keys("Down OK");
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Rows(), QStringList({"1.Status=Off"}));
    // The editor's record goes to the account that the page asked for.
    Keys("F1");
    Type("5553333");
    Keys("F4");
    EXPECT_EQ(Rows(), QStringList({"1.Status=Off", "5553333="}));
    EXPECT_EQ(Stored(1, "Numbers.1.Number"), "5553333");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "2");

    test::Set("Account2.Active", 0);
    test::Set("Account3.Active", 0);
    openFromIdle();
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Rows(), FACTORY_ROWS);
}

TEST_F(SimultaneousRing, TheChosenAccountsNumbersAreTheOnesSaved)
{
    SetNumbers(1, 1);
    Open(NUMBERS);
    EXPECT_EQ(Rows(), FACTORY_ROWS);
    Keys("Cancel");

    HoldAnswers();
    OpenFor(1);
    Answer();
    EXPECT_EQ(Rows(), QStringList({"1.Status=Off", "5550011="}));
    Keys("Right");
    Press("Save");
    Answer();
    EXPECT_EQ(Stored(1, "Active"), "1");
    EXPECT_EQ(Stored(1, "Numbers.Count"), "1");
    EXPECT_EQ(Stored(0, "Active"), "0");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "2");
}

// Before the server's numbers have come the list holds none of them, and a number added to it would replace them.
TEST_F(SimultaneousRing, NoNumberIsAddedBeforeTheServersNumbersHaveCome)
{
    HoldAnswers();
    Open(NUMBERS);
    Keys("Cancel");
    Press("Add");
    EXPECT_EQ(Popup(), "Load Failed!");
    EXPECT_TRUE(test::WaitUntil([] { return Popup() == LOADING; }));
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    Answer();
    EXPECT_EQ(Rows(), FACTORY_ROWS);
    Press("Add");
    EXPECT_EQ(Page(), EDITOR_PAGE);
    Type("5553333");
    Keys("F4");
    Answer();
    EXPECT_EQ(Stored(0, "Numbers.Count"), "3");
}

TEST_F(SimultaneousRing, AnAnswerAfterTheEditorHasGoneReachesTheList)
{
    Open(NUMBERS);
    HoldAnswers();
    Keys("F1");
    Type("5553333");
    Keys("F4");
    EXPECT_EQ(Popup(), SAVING);
    test::Wait(2100);
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Rows(), FACTORY_ROWS);

    // A late answer ends no question.
    Keys("F2");
    EXPECT_EQ(Popup(), "Delete all numbers");
    Answer();
    EXPECT_EQ(Popup(), "Delete all numbers");
    Keys("Cancel");
    EXPECT_EQ(Rows().value(3), "5553333=");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "3");
}

// A change that outlives its page: the list closes once its note has gone, and the editor goes when another page
// covers it. Their failures are said all the same, and the list shows what the server holds.
TEST_F(SimultaneousRing, AFailureAfterThePageHasGoneIsSaid)
{
    Open(NUMBERS);
    HoldAnswers();
    test::Set(sim::REPLY_FAILURE, 500);
    Keys("Right F4");
    EXPECT_EQ(Popup(), SAVING);
    EXPECT_TRUE(test::WaitUntil([] { return Page() != NUMBERS_PAGE; }));
    Answer();
    EXPECT_TRUE(Dismiss("Save Failed!"));
    EXPECT_EQ(Stored(0, "Active"), "0");

    test::Set(sim::REPLY_DELAY, 0);
    test::Set(sim::REPLY_FAILURE, 0);
    Open(NUMBERS);
    EditSecondNumber();
    ASSERT_EQ(Page(), EDITOR_PAGE);
    Keys("Down Left");
    HoldAnswers();
    test::Set(sim::REPLY_FAILURE, 500);
    Keys("F4");
    EXPECT_EQ(Popup(), SAVING);
    test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(ROLineSelect)")); });
    EXPECT_EQ(Popup(), "");
    Answer();
    EXPECT_TRUE(Dismiss("Save Failed!"));
    EXPECT_EQ(Stored(0, "Numbers.2.AnswerConfirmation"), "1");
    Keys("Cancel");
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Rows(), FACTORY_ROWS);
}

// The editor's change goes on when another page covers the editor; cancelling the list's loading afterwards leaves it
// on its way.
TEST_F(SimultaneousRing, ACancelledLoadLeavesAChangeOnItsWay)
{
    Open(NUMBERS);
    EditSecondNumber();
    ASSERT_EQ(Page(), EDITOR_PAGE);
    Keys("Down Left");
    HoldAnswers();
    Keys("F4");
    ASSERT_EQ(Popup(), SAVING);
    test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(ROLineSelect)")); });
    Open(NUMBERS);
    ASSERT_EQ(Popup(), LOADING);
    Keys("Cancel");
    EXPECT_EQ(Page(), NUMBERS_PAGE);
    Answer();
    test::Wait();
    EXPECT_EQ(Stored(0, "Numbers.2.AnswerConfirmation"), "0");
}

// The editor's wait ends after two seconds; what the server answers later concerns the change that the editor sent.
TEST_F(SimultaneousRing, ALateFailureOfTheEditorsChangeIsASaveFailure)
{
    Open(NUMBERS);
    HoldAnswers();
    test::Set(sim::REPLY_FAILURE, 500);
    AddNumberWhileTheAnswerWaits("5553333");
    ASSERT_EQ(Page(), NUMBERS_PAGE);
    Answer();
    EXPECT_TRUE(Dismiss("Save Failed!"));
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "2");
}

TEST_F(SimultaneousRing, FailuresLeaveThePageAfterOneNote)
{
    test::Set(sim::REPLY_FAILURE, 500);
    Open(NUMBERS);
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Page(), "");

    test::Set(sim::REPLY_FAILURE, 0);
    Open(NUMBERS);
    test::Set(sim::REPLY_FAILURE, 500);
    Keys("F2 OK");
    EXPECT_TRUE(Dismiss("Delete Failed!"));
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "2");

    test::Set(sim::REPLY_FAILURE, 0);
    Open(NUMBERS);
    test::Set(sim::REPLY_FAILURE, 500);
    EditSecondNumber();
    Keys("Down Right F4");
    EXPECT_TRUE(Dismiss("Save Failed!"));
    EXPECT_EQ(Page(), NUMBERS_PAGE);
}

TEST_F(SimultaneousRing, APasswordIsAskedForAndTheQueryRepeats)
{
    const test::LogCapture log;
    SetPhonePassword(0, "");
    Open(NUMBERS);
    ASSERT_NO_FATAL_FAILURE(EnterPassword("guess"));
    ASSERT_NO_FATAL_FAILURE(EnterPassword("xsi-example"));
    EXPECT_EQ(PhonePassword(0), "xsi-example");
    EXPECT_EQ(Rows(), FACTORY_ROWS);

    SetPhonePassword(0, "stale");
    Keys("Right F4");
    ASSERT_NO_FATAL_FAILURE(EnterPassword("xsi-example"));
    EXPECT_EQ(Stored(0, "Active"), "0");
    EXPECT_FALSE(log.Contains("xsi-example") || log.Contains("stale") || log.Contains("guess"));

    SetPhonePassword(0, "");
    Open(NUMBERS);
    EXPECT_TRUE(Dismiss(WRONG_PASSWORD));
    Keys("Cancel");
    EXPECT_EQ(Page(), "");
}

TEST_F(SimultaneousRing, LeavingForIdleWhileAnAnswerIsDueIsClean)
{
    HoldAnswers();
    Open(NUMBERS);
    Answer();
    Keys("F1");
    Type("5553333");
    Keys("F4");
    test::Do([] { UIManager_ReturnToIdle(true); });
    Answer();
    test::Wait();
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Stored(0, "Numbers.Count"), "3");
}

} // namespace
