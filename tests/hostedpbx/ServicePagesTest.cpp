/*
 * Covers the night forwarding and mobility pages in detail, and the behaviour that several service
 * pages share when a save is empty, a password is missing or the phone returns to idle. The shared
 * cases run the same steps over a list of page names, so each round has to restore the password or
 * reply delay that the one before it changed. To catch a save in progress, a page is first loaded
 * without delay and the answers are held afterwards. Tests about leaving release the answer after
 * the page has gone and then look for stray boxes.
 */
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"
#include "simulator/shell/WindowStack.h"
#include "tests/hostedpbx/XsiFixture.h"

#include <QLineEdit>

namespace {

using ServicePages = XsiFixture;

TEST_F(ServicePages, GroupNightForwardShowsOnlyTheSchedulesTheServerHas)
{
    Open("CDlgGroupNightFWD");
    EXPECT_EQ(Screen().title, "Group Night Forward");
    EXPECT_EQ(Rows(), QStringList({"1.Group Night Forwarding=Auto On", "2.Business Hours=Mon-Fri 08:00-18:00",
                                   "3.Holiday Schedule=Public Holidays"}));
    // The fourth softkey is blank because this page has nothing to save, and OK and F4 leave it
    // open.
    EXPECT_EQ(Screen().softkeys.value(3), "");
    Keys("OK F4");
    EXPECT_EQ(Page(), "CDlgGroupNightFWD");

    // A schedule that is empty on the server loses its row, and the numbering closes up: Holiday
    // Schedule moves from 3 to 2. The tags in the mode have to appear as plain text and must not
    // be taken as formatting.
    SetServer(0, "GroupNightForward.BusinessHours", "");
    SetServer(0, "GroupNightForward.Mode", "<b>Off</b>");
    Keys("Cancel");
    Open("CDlgGroupNightFWD");
    EXPECT_EQ(Rows(), QStringList({"1.Group Night Forwarding=<b>Off</b>", "2.Holiday Schedule=Public Holidays"}));
}

TEST_F(ServicePages, AfterAPasswordGroupNightForwardAndMobilityOnlyStoreIt)
{
    for (const char* page : {"CDlgGroupNightFWD", "CDlgMobility"}) {
        // The round before stored the right password, so it is spoilt again for each page.
        SetPhonePassword(0, "stale");
        Open(page);
        ASSERT_NO_FATAL_FAILURE(EnterPassword("xsi-example"));
        EXPECT_EQ(PhonePassword(0), "xsi-example");
        // No request follows the password here, unlike on the remote office page, which loads
        // again by itself.
        EXPECT_FALSE(IsPending()) << page;
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(Page(), page);
        Keys("Cancel");
    }
}

TEST_F(ServicePages, MobilitySavesEachOptionInItsOwnField)
{
    Open("CDlgMobility");
    EXPECT_EQ(Rows(), QStringList({"1.Mobility=On", "2.Mobile Phone Number=+15550111", "3.Phone to Ring=Both",
                                   "4.Enable Diversion Inhibitor=Off", "5.Require Answer Comfirmation=On",
                                   "6.Alert Click-to-dial Calls=Off", "7.Alert Group paging Calls=Off",
                                   "8.Use Broadworks-based Call Control Services=Off"}));
    // From the first row, two steps down reach Phone to Ring, where Left changes Both to the value
    // 1. Three more reach the click-to-dial alert and two more the last row, and Right turns each
    // of them on. Rows 4 and 5 are only passed over, so their fields must come back as 0 and 1.
    Keys("Down Down Left Down Down Down Right Down Down Right F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Server(0, "Mobility.PhoneToRing"), "1");
    EXPECT_EQ(Server(0, "Mobility.AlertClickToDial"), "1");
    EXPECT_EQ(Server(0, "Mobility.ServerCallControl"), "1");
    EXPECT_EQ(Server(0, "Mobility.DiversionInhibitor"), "0");
    EXPECT_EQ(Server(0, "Mobility.AnswerConfirmation"), "1");

    // No option of the row stands for this value, so the row stays blank and does not show a wrong
    // choice.
    SetServer(0, "Mobility.PhoneToRing", "7");
    Open("CDlgMobility");
    EXPECT_EQ(Rows().value(2), "3.Phone to Ring=");
}

// A change goes to the server with the rest of the record as the server sent it, also a value that the page cannot
// show.
TEST_F(ServicePages, MobilitySendsTheFieldsLeftAloneAsTheServerSentThem)
{
    SetServer(0, "Mobility.PhoneToRing", "7");
    Open("CDlgMobility");
    ASSERT_EQ(Rows().value(2), "3.Phone to Ring=");
    Keys("Right F4");
    EXPECT_EQ(Page(), "");
    // Right on the first row was the single edit, so this is the one field that differs from what
    // the server sent.
    EXPECT_EQ(Server(0, "Mobility.Active"), "0");
    EXPECT_EQ(Server(0, "Mobility.PhoneToRing"), "7");
    EXPECT_EQ(Server(0, "Mobility.Number"), "+15550111");
}

// A Save with nothing changed has nothing to send: the page closes as after a save, with no request and no box.
TEST_F(ServicePages, AnUntouchedSaveSendsNothingAndCloses)
{
    for (const char* page : {"CDlgRemoteOfficeNew", "CDlgMobility", "CDlgSimultaneousRingNumbers"}) {
        // The hold from the previous round would keep this page waiting, so it is lifted for the
        // load. It is set again before F4, so that a request sent by mistake would stay pending
        // and be noticed.
        test::Set(sim::REPLY_DELAY, 0);
        Open(page);
        ASSERT_EQ(Page(), page);
        HoldAnswers();
        Keys("F4");
        EXPECT_EQ(Popup(), "") << page;
        EXPECT_FALSE(IsPending()) << page;
        EXPECT_EQ(Page(), "") << page;
        Keys("Home");
    }
}

// The page fills the number in when the server answers, after the page has been built.
TEST_F(ServicePages, MobilityShowsTheStartOfALongNumberFromTheServer)
{
    const QString number = "+15550111222333444555666777888";
    SetServer(0, "Mobility.Number", number.toStdString());
    Open("CDlgMobility");
    QLineEdit* edit = RowEdit("Mobile Phone Number");
    // The pointer is used on the following lines, so the test has to stop here if the row has no
    // edit field.
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), number);
    EXPECT_FALSE(edit->hasFocus());
    // QLineEdit puts its cursor at the end of a text that is set, which can scroll the beginning
    // of a long number out of view.
    EXPECT_TRUE(test::ShowsItsStart(edit));
}

TEST_F(ServicePages, MobilityRefusesABadNumberInEnglish)
{
    Open("CDlgMobility");
    Keys("Down");
    Type("12-34");
    InputDataErrorInfo info;
    // Asks the page directly first, to see the message it hands over, and then checks that F4
    // shows the same text in a box.
    EXPECT_FALSE(sim::TopPage()->IsInputDataValid(info));
    EXPECT_EQ(info.message, "Invalid Number"); // not marked for translation
    Keys("F4");
    EXPECT_EQ(Popup(), "Invalid Number");
    EXPECT_TRUE(IsFailureNote(Popup()));
    Keys("OK");
    EXPECT_EQ(SelectedLabel(), "2.Mobile Phone Number");
}

} // namespace

namespace {

TEST_F(ServicePages, AnAnswerForACoveredPageIsDropped)
{
    Open("CDlgCallControl");
    Select("Mobility");
    // The first OK opens the chooser, since three accounts are active, and the second takes its
    // first row.
    Keys("OK OK");
    ASSERT_EQ(Page(), "CDlgMobility");
    test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(HNLineSelect)")); });
    ASSERT_EQ(Page(), "CDlgHNLineSelect");
    // This reports a finished save while another page lies on top. If the covered page took it, it
    // would close as after a real save, so its continued existence is checked.
    test::Do([] { sim::PostMessage(MBLT_MESSAGE_SET_DONE); });
    test::Wait();
    EXPECT_NE(UIManager_GetPrivateDlg("CDlgMobility"), nullptr);
    Keys("Cancel");
    EXPECT_EQ(Page(), "CDlgMobility");
}

} // namespace

namespace {

TEST_F(ServicePages, GoingBackToIdleWhileAPageWaitsForItsAnswerIsClean)
{
    HoldAnswers();
    for (const char* page :
         {"CDlgRemoteOfficeNew", "CDlgGroupNightFWD", "CDlgMobility", "CDlgHNLineSelect", "CDlgARLineSelect"}) {
        Open(page);
        ASSERT_EQ(Popup(), LOADING) << page;
        test::Do([] { UIManager_ReturnToIdle(true); }); // as the inactivity timer does
        EXPECT_EQ(Popup(), "") << page;
        Answer();
        // Lets the late answer arrive before the checks, which would otherwise pass too early. The
        // hold is set once before the loop and applies to every round.
        test::Wait();
        EXPECT_EQ(Page(), "") << page;
        EXPECT_EQ(Popup(), "") << page;
    }
}

// The inactivity timer may strike while the note about a wrong password shows, before the password box: no box may
// then come up on the idle screen, where a typed password would start a request for a page that has gone.
TEST_F(ServicePages, GoingBackToIdleBeforeThePasswordBoxAsksNothing)
{
    for (const char* password : {"", "stale"}) { // none stored, or one that the server refuses
        for (const char* page : {"CDlgRemoteOfficeNew", "CDlgGroupNightFWD", "CDlgMobility", "CDlgHNLineSelect",
                                 "CDlgARLineSelect", "CDlgSimultaneousRingNumbers", "CDlgAnyWhereLocationList"}) {
            SetPhonePassword(0, password);
            Open(page);
            // A stale password is refused only after a request has gone out, so the note has to be
            // waited for.
            ASSERT_TRUE(test::WaitUntil([] { return Popup() == WRONG_PASSWORD; })) << page << ' ' << password;
            test::Do([] { UIManager_ReturnToIdle(true); });
            test::Wait();
            EXPECT_EQ(Popup(), "") << page << ' ' << password;
            // The idle screen itself must be in front, with neither the page nor a password box
            // left over it.
            EXPECT_EQ(Screen().window, "CDlgIdleScreen") << page << ' ' << password;
            EXPECT_FALSE(IsPending()) << page << ' ' << password;
        }
    }
}

TEST_F(ServicePages, GoingBackToIdleWhileAChangeIsBeingSavedIsClean)
{
    for (const auto& [page, keys] :
         {std::pair{"CDlgRemoteOfficeNew", "Right F4"}, std::pair{"CDlgMobility", "Right F4"},
          std::pair{"CDlgHNLineSelect", "Right F4"}}) {
        // The page has to load at once, so that the answers held below belong to the save and not
        // to the load.
        test::Set(sim::REPLY_DELAY, 0);
        Open(page);
        HoldAnswers();
        Keys(keys);
        ASSERT_EQ(Popup(), SAVING) << page;
        test::Do([] { UIManager_ReturnToIdle(true); });
        EXPECT_EQ(Popup(), "") << page;
        Answer();
        test::Wait();
        EXPECT_EQ(Page(), "") << page;
        EXPECT_EQ(Popup(), "") << page;
    }
    // Going back to idle does not withdraw a change already sent: the server took it although its
    // page had gone.
    EXPECT_EQ(Server(0, "CallerId.AnonymousCall.Active"), "1");
}

} // namespace
