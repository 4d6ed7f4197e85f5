/*
 * Runs the pages for listing, adding and editing Anywhere locations against a simulated server,
 * and checks both the screen and the server's records. HoldAnswers keeps replies back until Answer
 * lets one through, so that a test can look at the waiting box, press keys or post messages in
 * between. REPLY_FAILURE turns replies into errors, and a REPLY_DELAY of 0 lets them come by
 * themselves again. After a change the list is asked for again, so its rows show the server's
 * state rather than the typed one.
 */
#include "platform/Anywhere.h"
#include "platform/WindowStack.h"
#include "settings/pages/hostedpbx/CAnywhereUILogic.h"
#include "settings/pages/hostedpbx/DlgAnyWhereLocationEdit.h"
#include "simulator/etl/Sleep.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/shell/WindowStack.h"
#include "tests/hostedpbx/XsiFixture.h"

namespace {

constexpr char LIST[] = "OpenSubPage(anywhere)";
constexpr char LIST_PAGE[] = "CDlgAnyWhereLocationList";
constexpr char NEW_PAGE[] = "CDlgAnyWhereLocationNew";
constexpr char EDIT_PAGE[] = "CDlgAnyWhereLocationEdit";
// In the order of the rows, which is not the server's: Mobile is location 2 there and Home office
// location 1.
const QStringList FACTORY_LIST = {"1.Mobile=On", "2.Home office=On", "3.5559876=Off"};

// The factory list of the default account: +49-1517654321 "Mobile", 5551234 "Home office", 5559876 without a name.
class Anywhere : public XsiFixture
{
protected:
    // Pauses that the code asks for are recorded instead of waited for, so the tests can check
    // their lengths without delay.
    Anywhere()
    {
        sim::SetSleepHandler([this](int ms) { m_pauses.push_back(ms); });
    }
    // The handler holds a pointer to this fixture, so it has to be gone before m_pauses is.
    ~Anywhere() override { sim::SetSleepHandler({}); }

    static std::string Location(int number, const std::string& key)
    {
        return Server(0, "Anywhere." + std::to_string(number) + '.' + key);
    }
    // Replaces the default account's list on the server behind the phone's back; the phone learns
    // of it with a later request. Entries beyond the new count stay in the store, and an empty
    // list writes the count alone.
    static void SetLocations(const std::vector<std::pair<std::string, std::string>>& numbersAndCodes)
    {
        SetServer(0, "Anywhere.Count", std::to_string(numbersAndCodes.size()));
        int number = 0;
        for (const auto& [phone, code] : numbersAndCodes) {
            SetServer(0, "Anywhere." + std::to_string(++number) + ".Number", phone);
            SetServer(0, "Anywhere." + std::to_string(number) + ".CountryCode", code);
            SetServer(0, "Anywhere." + std::to_string(number) + ".Name", "");
            SetServer(0, "Anywhere." + std::to_string(number) + ".Active", "0");
        }
    }
    // Opens the editor on the row of the list.
    static void Edit(const QString& row)
    {
        Select(row);
        Keys("OK");
    }

    std::vector<int> m_pauses;
};

TEST_F(Anywhere, ListsTheLocationsByNumberWithTheirCountryCodeFirst)
{
    HoldAnswers();
    Open(LIST);
    EXPECT_EQ(Popup(), LOADING);
    EXPECT_EQ(Rows(), QStringList());
    Answer();
    EXPECT_EQ(Screen().title, "Locations");
    EXPECT_EQ(Rows(), FACTORY_LIST);
    EXPECT_EQ(Screen().softkeys, QStringList({"Add", "", "", "Delete All"}));

    // Equal keys keep the server's order.
    SetLocations({{"5551234", ""}, {"0301234", ""}, {"5559999", "49"}, {"5551234", ""}});
    // The two entries with 5551234 would look alike, so the later one gets a name. 5559999 leads
    // the list because it has a country code.
    SetServer(0, "Anywhere.4.Name", "Second");
    Open(LIST);
    Answer();
    EXPECT_EQ(Rows(), QStringList({"1.5559999=Off", "2.0301234=Off", "3.5551234=Off", "4.Second=Off"}));

    SetLocations({});
    Open(LIST);
    Answer();
    EXPECT_EQ(Rows(), QStringList());
    EXPECT_EQ(Screen().softkeys, QStringList({"Add", "", "", ""}));
}

TEST_F(Anywhere, IsReachedFromIdleForTheChosenAccount)
{
    Keys("Home F4");
    Select("Features");
    Keys("OK");
    Select("Call Control");
    Keys("OK");
    Select("Anywhere");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgAWLineSelect");
    Keys("Down OK");
    EXPECT_EQ(Page(), LIST_PAGE);
    // The second account has an empty list of its own. Adding to it must leave the three locations
    // of account 0 alone.
    EXPECT_EQ(Rows(), QStringList());
    Keys("F1");
    Type("Desk");
    Keys("Down");
    Type("5551234");
    Keys("F4");
    EXPECT_EQ(Rows(), QStringList({"1.Desk=On"}));
    EXPECT_EQ(Server(1, "Anywhere.1.Number"), "5551234");
    EXPECT_EQ(Server(0, "Anywhere.Count"), "3");
}

TEST_F(Anywhere, NumberTexts)
{
    EXPECT_EQ(CAnywhereUILogic::FormatContryCodePhoneNumber("", "5551234"), "5551234");
    EXPECT_EQ(CAnywhereUILogic::FormatContryCodePhoneNumber("49", "5551234"), "+49-5551234");
    EXPECT_EQ(CAnywhereUILogic::FormatContryCodePhoneNumber("", "Zürich"), "Zürich");
}

TEST_F(Anywhere, ANewLocationIsAddedEnabledAndSurvivesARestart)
{
    Open(LIST);
    Keys("F1");
    EXPECT_EQ(Page(), NEW_PAGE);
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Type("Café");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    Keys("Down");
    Type("5552468");
    HoldAnswers();
    Keys("F4");
    EXPECT_EQ(Popup(), SAVING);
    Answer();
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_EQ(m_pauses, std::vector<int>({1000}));
    // The new number 5552468 sorts between 5551234 and 5559876, which makes it the third row,
    // although the server has appended it as location 4.
    EXPECT_EQ(Rows().value(2), "3.Café=On");
    EXPECT_EQ(Location(4, "Number"), "5552468");
    EXPECT_EQ(Location(4, "Active"), "1");
    EXPECT_EQ(Location(4, "AnswerConfirmation"), "0");

    Restart();
    Open(LIST);
    // Replies are still held after the restart, so the list needs this one.
    Answer();
    EXPECT_EQ(Rows().size(), 4);
}

TEST_F(Anywhere, ANewNumberIsCheckedBeforeItIsSent)
{
    const struct
    {
        const char* number;
        const char* note;
    } cases[] = {
        {"", "Number Invalid"},
        {"55a", "Number Invalid"},
        {"5551234", "Number exists"},
    };
    Open(LIST);
    for (const auto& c : cases) {
        Keys("F1 Down");
        Type(c.number);
        Keys("F4");
        EXPECT_EQ(Popup(), c.note) << c.number;
        // Nothing was sent: the phone found the fault itself, in the last case by comparing with
        // the list it had loaded.
        EXPECT_FALSE(IsPending());
        Keys("Cancel");
        EXPECT_EQ(SelectedLabel(), "2.Phone Number");
        Keys("Cancel");
        EXPECT_EQ(Page(), LIST_PAGE);
    }

    // A location that the server has and the phone did not know of yet.
    SetLocations({{"5550000", ""}});
    // The phone still has its old list, so its own check lets 5550000 pass and it is the server
    // that refuses it.
    Keys("F1 Down");
    Type("5550000");
    Keys("F4");
    EXPECT_TRUE(Dismiss("Number already exists!: 5550000"));
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_EQ(Server(0, "Anywhere.Count"), "1");
}

TEST_F(Anywhere, TheEditorChangesALocationAndTheServerKeepsItsCountryCode)
{
    Open(LIST);
    Edit("Mobile");
    EXPECT_EQ(Page(), EDIT_PAGE);
    EXPECT_EQ(Rows(), QStringList({"1.Name=Mobile", "2.Phone Number=1517654321", "3.Enable this Location=On",
                                   "4.Outbound Alternate Phone Number=", "5.Enable Diversion Inhibitor=Off",
                                   "6.Require Answer Confirmation=On", "7.Use BroadWorks-based Call Control=Off"}));
    EXPECT_EQ(Screen().softkeys.value(0), "Remove");
    // Two presses switch the location off and on again. The page compares values rather than
    // noting that a key was pressed, so it counts as unchanged.
    Keys("Down Down Right Right");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Keys("Right Down");
    Type("sip:desk@example.com");
    Keys("F4");
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_EQ(m_pauses, std::vector<int>({1000}));
    EXPECT_EQ(Rows().value(0), "1.Mobile=Off");
    EXPECT_EQ(Location(2, "Active"), "0");
    EXPECT_EQ(Location(2, "AlternateNumber"), "sip:desk@example.com");
    // The editor shows the number without its country code, which the save must not lose.
    EXPECT_EQ(Location(2, "CountryCode"), "49");
    EXPECT_EQ(Location(2, "AnswerConfirmation"), "1");
}

// A location's detail that the editor did not ask for, such as a second answer, neither takes the place of what the
// user typed nor ends the box of the change that the user sent.
TEST_F(Anywhere, ADetailThatNobodyAskedForChangesNothingOnTheEditor)
{
    Open(LIST);
    Edit("Mobile");
    Type("Desk");
    const QStringList typed = Rows();
    ASSERT_EQ(typed.value(0), "1.Name=Desk");
    test::Do([] { sim::PostMessage(MSG_ANYWHERE_DETAIL_RESULT); });
    EXPECT_EQ(Rows(), typed);
    // The detail asked for again keeps what the user changed and shows the rest as it comes.
    SetServer(0, "Anywhere.2.AnswerConfirmation", "0");
    // Cuts the number out of the row text: 2.Phone Number=1517654321 gives 1517654321.
    const std::string number = typed.value(1).section('=', 1).toStdString();
    test::Do([number] { CAnywhereUILogic::GetInstance()->RequestLocationDetail(number, false); });
    EXPECT_TRUE(test::WaitUntil([] { return Rows().value(5) == "6.Require Answer Confirmation=Off"; }));
    EXPECT_EQ(Rows().value(0), "1.Name=Desk");
    HoldAnswers();
    Keys("F4");
    ASSERT_EQ(Popup(), SAVING);
    test::Do([] { sim::PostMessage(MSG_ANYWHERE_DETAIL_RESULT); });
    EXPECT_EQ(Popup(), SAVING);
    Answer();
    // Later replies, such as the one for the list, are no longer held.
    test::Set(sim::REPLY_DELAY, 0);
    EXPECT_TRUE(test::WaitUntil([] { return Page() == LIST_PAGE; }));
    EXPECT_EQ(Location(2, "Name"), "Desk");
    EXPECT_EQ(Location(2, "AnswerConfirmation"), "0");
}

TEST_F(Anywhere, AnEditorWithoutChangesSendsNothingAndAnUneditedNameGoesBackWhole)
{
    const std::string longName(40, 'n');
    SetServer(0, "Anywhere.1.Name", longName);
    Open(LIST);
    Edit(QString::fromStdString(longName));
    // Held only now that the editor has its detail. A request sent by F4 would stay pending and be
    // noticed below.
    HoldAnswers();
    Keys("F4");
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_FALSE(IsPending());

    test::Set(sim::REPLY_DELAY, 0);
    Edit(QString::fromStdString(longName));
    Keys("Down Down Right F4");
    EXPECT_EQ(Location(1, "Active"), "0");
    EXPECT_EQ(Location(1, "Name"), longName);
}

TEST_F(Anywhere, TheAlternateNumberIsAPhoneNumberOrASipAddress)
{
    // A number needs at least two digits and takes no hyphen, and an address needs text on both
    // sides of the @. An empty field is valid.
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},       {"5", false},  {"55", true},           {"5550100", true},   {"@example.com", false},
        {"desk@", false}, {"a@b", true}, {"desk@example", true}, {"555-0100", false},
    };
    Open(LIST);
    Edit("Home office");
    Keys("Down Down Down");
    for (const auto& c : cases) {
        Type(c.text);
        auto* editor = qobject_cast<CDlgAnyWhereLocationEdit*>(sim::TopPage());
        ASSERT_TRUE(editor);
        bool valid = false;
        test::Do([&] { valid = editor->IsInputDataValid(); });
        EXPECT_EQ(valid, c.valid) << c.text;
        if (!c.valid) {
            EXPECT_TRUE(Dismiss("Outbound Alternate Number Invalid"));
            EXPECT_EQ(SelectedLabel(), "4.Outbound Alternate Phone Number");
        }
    }
}

TEST_F(Anywhere, RemovingALocationAsksAndListsTheServersLocationsAgain)
{
    Open(LIST);
    Edit("Home office");
    Keys("F1");
    EXPECT_EQ(Popup(), "Delete location?");
    // Declining leaves the editor as well, and no request is sent.
    Keys("Cancel");
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_FALSE(IsPending());

    Edit("Home office");
    Keys("F1 OK");
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_EQ(Rows(), QStringList({"1.Mobile=On", "2.5559876=Off"}));
    EXPECT_EQ(Server(0, "Anywhere.Count"), "2");

    Keys("F4");
    EXPECT_EQ(Popup(), "Delete all locations?");
    Keys("OK");
    EXPECT_EQ(Rows(), QStringList());
    EXPECT_EQ(Server(0, "Anywhere.Count"), "0");
}

TEST_F(Anywhere, WithNoRowSelectedNoEditorOpens)
{
    SetLocations({});
    Open(LIST);
    // Calls the action directly, as an empty list has no row to press OK on.
    test::Do([] { sim::TopPage()->OnAction("optionEdit"); });
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_FALSE(IsPending());
}

TEST_F(Anywhere, FailuresSayWhatFailed)
{
    Open(LIST);
    test::Set(sim::REPLY_FAILURE, 500);
    Edit("Home office");
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_EQ(Page(), EDIT_PAGE);
    EXPECT_FALSE(Screen().softkeys.contains("Remove"));
    // Without the detail there is no location to change: a Save of typed changes sends nothing, and says so.
    test::Set(sim::REPLY_FAILURE, 0);
    Type("Garden");
    // Without a detail Save sits at index 2, the third softkey, hence F3 here where the other
    // tests press F4.
    EXPECT_EQ(Screen().softkeys.indexOf("Save"), 2);
    Keys("F3");
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_FALSE(IsPending());

    Edit("Home office");
    // Set after the editor has loaded, so that the delete fails and not the detail.
    test::Set(sim::REPLY_FAILURE, 500);
    Keys("F1 OK");
    EXPECT_TRUE(Dismiss("Delete Failed!"));
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_EQ(Server(0, "Anywhere.Count"), "3");

    // A failed list leaves the list.
    test::Do([] { CAnywhereUILogic::GetInstance()->RequestLocationList(true); });
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_EQ(Page(), "");
}

TEST_F(Anywhere, APasswordIsAskedForTheAnywhereAccountAndTheListComesAgain)
{
    const test::LogCapture log;
    SetPhonePassword(0, "");
    Open(LIST);
    // A wrong one is refused in its turn.
    ASSERT_NO_FATAL_FAILURE(EnterPassword("guess"));
    // A fatal failure inside a helper ends just the helper, so the macro is needed to end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(EnterPassword("xsi-example"));
    EXPECT_EQ(PhonePassword(0), "xsi-example");
    EXPECT_EQ(Rows(), FACTORY_LIST);

    // A 401 for a change: the list is asked for again, and the change is not repeated.
    Edit("Home office");
    // Made wrong after the editor has opened, so that the server turns down the change itself.
    SetPhonePassword(0, "stale");
    Keys("Down Down Right F4");
    ASSERT_NO_FATAL_FAILURE(EnterPassword("xsi-example"));
    EXPECT_EQ(Page(), LIST_PAGE);
    EXPECT_EQ(Rows(), FACTORY_LIST);
    EXPECT_EQ(Location(1, "Active"), "1");
    // Neither the right password nor the wrong ones may appear in the log, which has been captured
    // since the start of the test.
    EXPECT_FALSE(log.Contains("xsi-example") || log.Contains("stale") || log.Contains("guess"));

    // Cancelling the box leaves the list.
    SetPhonePassword(0, "");
    Open(LIST);
    EXPECT_TRUE(Dismiss(WRONG_PASSWORD));
    Keys("Cancel");
    EXPECT_EQ(Page(), "");
}

TEST_F(Anywhere, ALateAnswerNeverConfirmsAQuestion)
{
    Open(LIST);
    HoldAnswers();
    Edit("Home office");
    EXPECT_EQ(Popup(), LOADING);
    Keys("Cancel"); // The detail is dropped; the list is asked for, and its answer is due.
    test::Do([] { CAnywhereUILogic::GetInstance()->RequestLocationList(false); });
    Keys("Cancel");
    EXPECT_EQ(Page(), LIST_PAGE);
    Keys("F4");
    EXPECT_EQ(Popup(), "Delete all locations?");
    // The reply for the list arrives while the question is open. Were it to close the question as
    // accepted, the locations would be deleted; the count of 3 at the end rules that out.
    Answer();
    EXPECT_EQ(Popup(), "Delete all locations?");
    Keys("Cancel");
    EXPECT_FALSE(IsPending());
    EXPECT_EQ(Server(0, "Anywhere.Count"), "3");
}

TEST_F(Anywhere, LeavingForIdleWhileAnAnswerIsDueIsClean)
{
    Open(LIST);
    HoldAnswers();
    Keys("F1 Down");
    Type("5552468");
    Keys("F4");
    EXPECT_EQ(Popup(), SAVING);
    test::Do([] { UIManager_ReturnToIdle(true); });
    Answer();
    // Gives whatever the reply sets off time to open a page or box before the checks that there is
    // none.
    test::Wait();
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Popup(), "");
    // The request had been sent before the page was left, so the server has carried it out.
    EXPECT_EQ(Location(4, "Number"), "5552468");
}

} // namespace

// A delete that the server has carried out is done, and its box goes, whether the list that is asked for again then
// shows its own box or cannot be asked for at all.
TEST_F(Anywhere, AFinishedDeleteIsDoneAndItsBoxGoesWhateverTheReloadDoes)
{
    const struct
    {
        const char* what;
        std::function<bool()> remove;
        // The locations left on the server, which is also the number of rows after the reload.
        const char* count;
    } deletes[] = {
        {"one location", [] { return CAnywhereUILogic::GetInstance()->RequestDeleteLocation("5551234", true); }, "2"},
        {"all locations", [] { return CAnywhereUILogic::GetInstance()->RequestDeleteAllLocation(true); }, "0"},
    };
    for (const auto& remove : deletes) {
        for (const bool reloadSent : {true, false}) {
            const std::string context = std::string(remove.what) + (reloadSent ? ", reloaded" : ", not reloaded");
            // The run before has deleted from the server. Without the reset, 5551234 would be
            // missing from the second run on.
            test::ResetServices();
            Restart();
            Open(LIST);
            HoldAnswers();
            // Do comes back while the box is still up and the request is waiting for its reply, so
            // this is empty at first. The comparison below thus tells a request that has not
            // returned from one that returned false.
            std::optional<bool> done;
            test::Do([&] { done = remove.remove(); });
            ASSERT_EQ(Popup(), "Deleting. Please wait...") << context;
            // Created after the delete was sent, so that it stops the reload and not the delete.
            // It ends with this pass through the loop, and the next run can load its list.
            std::optional<test::FailingRequests> unsent;
            if (!reloadSent)
                unsent.emplace("Xsi.Anywhere");
            Answer();
            test::Wait(10);
            EXPECT_NE(Popup(), "Deleting. Please wait...") << context;
            EXPECT_EQ(done, std::optional(true)) << context;
            EXPECT_EQ(Server(0, "Anywhere.Count"), remove.count) << context;
            if (reloadSent) {
                EXPECT_EQ(Popup(), LOADING) << context;
                Answer();
                test::Wait(10);
                EXPECT_EQ(Popup(), "") << context;
                EXPECT_EQ(Rows().size(), std::stoi(remove.count)) << context;
            }
            // Closes a box that may be left, such as one about the reload that could not be sent,
            // before the next run.
            test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
            Keys("Home");
        }
    }
}
