// The hosted-PBX pages while they wait for their server: what Save does before the server's record has come, the box
// of a save on its way, and the boxes of a page that another page or window covers.
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "settings/frame/EntryPoints.h"
#include "simulator/services/MessageQueue.h"
#include "tests/hostedpbx/XsiFixture.h"

namespace {

using WaitingPages = XsiFixture;

struct RecordPage
{
    const char* page;
    std::vector<std::string> record; // the server's keys of it
    QStringList loaded;              // the first rows once the server's record is shown
    bool staysAfterFailedLoad;
};

const RecordPage RECORD_PAGES[] = {
    {"CDlgRemoteOfficeNew",
     {"RemoteOffice.Active", "RemoteOffice.Number"},
     {"1.Status=Off", "2.Phone Number=+15550100"},
     true},
    {"CDlgMobility",
     {"Mobility.Active", "Mobility.Number", "Mobility.PhoneToRing", "Mobility.AnswerConfirmation"},
     {"1.Mobility=On", "2.Mobile Phone Number=+15550111", "3.Phone to Ring=Both"},
     true},
    {"CDlgSimultaneousRingNumbers",
     {"SimultaneousRing.Numbers.Count", "SimultaneousRing.Numbers.1.Number", "SimultaneousRing.DoNotRingIfOnCall"},
     {"1.Status=Off", "5551234=", "5557788="},
     false},
};

std::string ServerRecord(const RecordPage& page)
{
    std::string record;
    for (const std::string& key : page.record)
        record += key + '=' + sim::Store().Get(sim::XsiServerGroup(0) + '.' + key) + '\n';
    return record;
}

// The load is cancelled, or fails: Save then sends nothing, says so and asks again, and the record stays.
TEST_F(WaitingPages, ASaveBeforeTheServersRecordHasComeSendsNothingAndAsksAgain)
{
    for (const RecordPage& c : RECORD_PAGES) {
        for (const bool fails : {false, true}) {
            if (fails && !c.staysAfterFailedLoad)
                continue;
            SCOPED_TRACE(std::string(c.page) + (fails ? " failed" : " cancelled"));
            const std::string before = ServerRecord(c);
            HoldAnswers();
            test::Set(sim::REPLY_FAILURE, fails ? 500 : 0);
            Open(c.page);
            ASSERT_EQ(Popup(), LOADING);
            if (fails) {
                Answer();
                ASSERT_TRUE(Dismiss("Load Failed!"));
                test::Set(sim::REPLY_FAILURE, 0);
            } else {
                Keys("Cancel");
            }
            EXPECT_FALSE(IsPending());
            const int save = Screen().softkeys.indexOf("Save");
            ASSERT_GE(save, 0);
            TapSoftkey(save + 1);
            EXPECT_EQ(Popup(), "Load Failed!");
            EXPECT_FALSE(IsPending());
            EXPECT_TRUE(test::WaitUntil([] { return Popup() == LOADING; }));
            Answer();
            EXPECT_EQ(Page(), c.page);
            EXPECT_EQ(Rows().mid(0, c.loaded.size()), c.loaded);
            EXPECT_EQ(ServerRecord(c), before);
            Keys("Home");
        }
    }
}

// What the user typed after the load was cancelled outlives the Save that could not send it: once the server's record
// has come, the fields that the user changed keep their values, the others show the server's, and Save sends them.
TEST_F(WaitingPages, WhatWasTypedBeforeTheServersRecordCameIsKeptOverIt)
{
    const struct
    {
        const char* page;
        const char* keys; // then the number is typed
        QStringList reloaded;
        std::vector<std::pair<std::string, std::string>> saved;
    } cases[] = {
        {"CDlgRemoteOfficeNew",
         "Right Down",
         {"1.Status=On", "2.Phone Number=5559999"},
         {{"RemoteOffice.Active", "1"}, {"RemoteOffice.Number", "5559999"}}},
        {"CDlgMobility",
         "Down",
         {"1.Mobility=On", "2.Mobile Phone Number=5559999", "3.Phone to Ring=Both"},
         {{"Mobility.Active", "1"}, {"Mobility.Number", "5559999"}, {"Mobility.PhoneToRing", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        HoldAnswers();
        Open(c.page);
        ASSERT_EQ(Popup(), LOADING);
        Keys("Cancel");
        Keys(c.keys);
        Type("5559999");
        Keys("F4");
        EXPECT_TRUE(Dismiss("Load Failed!"));
        EXPECT_TRUE(test::WaitUntil([] { return Popup() == LOADING; }));
        Answer();
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(Rows().mid(0, c.reloaded.size()), c.reloaded);
        Keys("F4");
        EXPECT_EQ(Popup(), SAVING);
        Answer();
        EXPECT_EQ(Page(), "");
        for (const auto& [key, value] : c.saved)
            EXPECT_EQ(Server(0, key), value) << key;
        test::Set(sim::REPLY_DELAY, 0);
    }
}

// A switch that the user turned and turned back before the record came shows what the user left it at, though that is
// what the page showed before it had read anything; Save sends it.
TEST_F(WaitingPages, AChoiceTakenBackBeforeTheServersRecordCameIsStillTheUsers)
{
    HoldAnswers();
    Open("CDlgMobility");
    ASSERT_EQ(Popup(), LOADING);
    Keys("Cancel");
    ASSERT_EQ(Rows().value(0), "1.Mobility=Off");
    Keys("Right Left F4");
    EXPECT_TRUE(Dismiss("Load Failed!"));
    EXPECT_TRUE(test::WaitUntil([] { return Popup() == LOADING; }));
    Answer();
    EXPECT_EQ(Rows().mid(0, 2), QStringList({"1.Mobility=Off", "2.Mobile Phone Number=+15550111"}));
    Keys("F4");
    EXPECT_EQ(Popup(), SAVING);
    Answer();
    EXPECT_EQ(Server(0, "Mobility.Active"), "0");
    EXPECT_EQ(Server(0, "Mobility.Number"), "+15550111");
}

TEST_F(WaitingPages, ASaveOnItsWayCannotBeCancelledAndThePageTakesNoEdits)
{
    for (const char* page : {"CDlgRemoteOfficeNew", "CDlgMobility"}) {
        SCOPED_TRACE(page);
        Open(page);
        Keys("Right");
        const QStringList shown = Rows();
        HoldAnswers();
        Keys("F4");
        ASSERT_EQ(Popup(), SAVING);
        EXPECT_EQ(Screen().softkeys, QStringList({"", "", "", ""}));
        Keys("Cancel Right Down 5 5");
        TapRow(0, SWITCH_OFF_X);
        TapSoftkey(1);
        EXPECT_EQ(Popup(), SAVING);
        EXPECT_EQ(Rows(), shown);
        Answer();
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(Page(), "");
        test::Set(sim::REPLY_DELAY, 0);
    }
}

// A record of the server's that comes while a change waits, the answer to a query sent before it, is older than the
// change: the saving box stands until the change's own answer, and what the user sent stays on the page meanwhile.
TEST_F(WaitingPages, ARecordThatComesWhileAChangeWaitsTakesNeitherItsBoxNorItsPlace)
{
    const struct
    {
        const char* page;
        unsigned queryResult;
        const char* key;
    } cases[] = {{"CDlgRemoteOfficeNew", RO_MESSAGE_QUERY_RESULT, "RemoteOffice.Number"},
                 {"CDlgMobility", MBLT_MESSAGE_QUERY_RESULT, "Mobility.Number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Open(c.page);
        Keys("Down");
        Type("8");
        const QStringList sent = Rows();
        HoldAnswers();
        Keys("F4");
        ASSERT_EQ(Popup(), SAVING);
        test::Do([&] { sim::PostMessage(c.queryResult, 0, 0); });
        EXPECT_EQ(Popup(), SAVING);
        EXPECT_EQ(Rows(), sent);
        Answer();
        EXPECT_EQ(Page(), "");
        EXPECT_EQ(Server(0, c.key), sent.value(1).section('=', 1).toStdString());
        test::Set(sim::REPLY_DELAY, 0);
    }
}

// Opening another page or window while a page waits for its server: the page's box goes with it, whether the page
// is closed (another menu's page), covered (a window of its own) or left through an entry point of the library.
TEST_F(WaitingPages, ABoxGoesWhenItsPageIsNoLongerShown)
{
    const std::function<void()> openers[] = {
        [] { Open("CDlgCallWaiting"); },
        [] { Open("CDlgHotelingLogin"); },
        [] { test::Do([] { SettingUI_OpenDsskeyConfigPage(1); }); },
        [] { test::Do([] { SettingUI_OpenSetVoiceMailPage(0); }); },
    };
    for (const char* page : {"CDlgRemoteOfficeNew", "CDlgMobility", "CDlgGroupNightFWD", "CDlgHNLineSelect",
                             "CDlgARLineSelect", "CDlgSimultaneousRingNumbers", "CDlgAnyWhereLocationList"}) {
        for (std::size_t opener = 0; opener < std::size(openers); ++opener) {
            SCOPED_TRACE(std::string(page) + " opener " + std::to_string(opener));
            HoldAnswers();
            Open(page);
            ASSERT_EQ(Popup(), LOADING);
            openers[opener]();
            EXPECT_EQ(Popup(), "");
            EXPECT_NE(Page(), page);
            EXPECT_FALSE(IsPending()) << "a query whose box went is cancelled";
            Keys("Home");
            test::Set(sim::REPLY_DELAY, 0);
        }
    }

    // The box that asks for the XSI password goes with its page too, also when the Anywhere bridge asks.
    const std::string password = PhonePassword(0);
    for (const char* page : {"CDlgRemoteOfficeNew", "CDlgAnyWhereLocationList"}) {
        for (std::size_t opener = 0; opener < 2; ++opener) {
            SCOPED_TRACE(std::string(page) + " password, opener " + std::to_string(opener));
            SetPhonePassword(0, "");
            Open(page);
            ASSERT_TRUE(Dismiss(WRONG_PASSWORD));
            ASSERT_EQ(Popup(), PASSWORD_BOX);
            openers[opener]();
            EXPECT_EQ(Popup(), "");
            EXPECT_NE(Page(), page);
            Keys("Home");
        }
    }
    SetPhonePassword(0, password);

    // A save keeps going when its box goes with its page. Its answer finds the page covered, so back in front the
    // page asks the server what it holds, and takes no edits until it knows.
    Open("CDlgRemoteOfficeNew");
    HoldAnswers();
    Keys("Right F4");
    ASSERT_EQ(Popup(), SAVING);
    test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(ROLineSelect)")); });
    ASSERT_EQ(Page(), "CDlgROLineSelect");
    EXPECT_EQ(Popup(), "");
    Answer();
    EXPECT_EQ(Server(0, "RemoteOffice.Active"), "1");
    Keys("Cancel");
    EXPECT_EQ(Page(), "CDlgRemoteOfficeNew");
    EXPECT_TRUE(test::WaitUntil([] { return Popup() == LOADING; }));
    Answer();
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Rows(), QStringList({"1.Status=On", "2.Phone Number=+15550100"}));
}

} // namespace

// A change sent and then left behind by its page, of one account, of several, or of the Anywhere list: the page
// is covered by another page, or closed by another menu's page, before the server answers.
struct Step
{
    enum { KEYS, TYPE, SELECT } kind;
    QString text;
};

struct SentChange
{
    const char* name;
    const char* page;
    std::vector<Step> change; // then F4 saves
    std::string key;          // of the server's record
    std::string changed;      // its value once the change is made
    QString shown;            // the row that shows the change
    QString failure;          // the note that says that it failed
};

const SentChange SENT_CHANGES[] = {
    {"remote office",
     "CDlgRemoteOfficeNew",
     {{Step::KEYS, "Right"}},
     "RemoteOffice.Active",
     "1",
     "1.Status=On",
     "Save Failed!"},
    {"mobility", "CDlgMobility", {{Step::KEYS, "Left"}}, "Mobility.Active", "0", "1.Mobility=Off", "Save Failed!"},
    {"hide number",
     "CDlgHNLineSelect",
     {{Step::KEYS, "Right"}},
     "CallerId.AnonymousCall.Active",
     "1",
     "1.1001=On",
     "Save Failed!"},
    {"anonymous rejection",
     "CDlgARLineSelect",
     {{Step::KEYS, "Left"}},
     "CallerId.Rejection.Active",
     "0",
     "1.1001=Off",
     "Save Failed!"},
    {"new Anywhere location",
     "OpenSubPage(anywhere)",
     {{Step::KEYS, "F1"}, {Step::TYPE, "Desk"}, {Step::KEYS, "Down"}, {Step::TYPE, "5552468"}},
     "Anywhere.Count",
     "4",
     "3.Desk=On",
     "Load Failed!"},
    {"changed Anywhere location",
     "OpenSubPage(anywhere)",
     {{Step::SELECT, "Home office"}, {Step::KEYS, "OK Down Down Left"}},
     "Anywhere.1.Active",
     "0",
     "2.Home office=Off",
     "Load Failed!"},
};

TEST_F(WaitingPages, AChangeOnItsWayGoesOnWhenItsPageGoesAndAFailureIsSaid)
{
    for (const SentChange& c : SENT_CHANGES) {
        const std::string before = Server(0, c.key);
        for (const bool covered : {true, false}) {
            for (const bool fails : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (covered ? ", covered" : ", closed") + (fails ? ", fails" : ""));
                SetServer(0, c.key, before);
                Open(c.page);
                for (const Step& step : c.change) {
                    if (step.kind == Step::KEYS)
                        Keys(step.text);
                    else if (step.kind == Step::TYPE)
                        Type(step.text);
                    else
                        Select(step.text);
                }
                ASSERT_EQ(Popup(), "");
                HoldAnswers();
                test::Set(sim::REPLY_FAILURE, fails ? 500 : 0);
                Keys("F4");
                ASSERT_EQ(Popup(), SAVING);
                if (covered)
                    test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(ROLineSelect)")); });
                else
                    Open("CDlgCallWaiting");
                EXPECT_EQ(Popup(), "");
                EXPECT_TRUE(IsPending()) << "the change was dropped";
                test::Set(sim::REPLY_FAILURE, 0);
                Answer();
                test::Set(sim::REPLY_DELAY, 0);
                if (fails) {
                    EXPECT_TRUE(Dismiss(c.failure)) << Popup().toStdString();
                }
                EXPECT_TRUE(test::WaitUntil([] { return Popup() == ""; }));
                EXPECT_EQ(Server(0, c.key), fails ? before : c.changed);

                // Back on the page, it shows what the server holds.
                if (covered)
                    Keys("Cancel");
                else
                    Open(c.page);
                EXPECT_TRUE(test::WaitUntil([] { return Popup() == ""; }));
                const QStringList rows = Rows();
                EXPECT_EQ(rows.contains(c.shown), !fails) << rows.join(' ').toStdString();
                Keys("Home");
            }
        }
    }
}

// A restart drops the requests on their way: a change left behind before it is answered never, and must not take the
// answer of the next one.
TEST_F(WaitingPages, AChangeThatARestartDroppedTakesNoLaterAnswer)
{
    Open("CDlgRemoteOfficeNew");
    HoldAnswers();
    Keys("Right F4");
    ASSERT_EQ(Popup(), SAVING);
    Open("CDlgCallWaiting");
    Restart();
    test::Set(sim::REPLY_DELAY, 0);
    Open("CDlgRemoteOfficeNew");
    ASSERT_EQ(Rows().value(0), "1.Status=Off");
    Keys("Right F4");
    EXPECT_TRUE(test::WaitUntil([] { return Page() == ""; }));
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Server(0, "RemoteOffice.Active"), "1");
}

// A Save on a page back in front whose earlier change is still on its way sends the page's change behind its own
// saving box: the page asks the server nothing over it, so no Loading box there can take the change back, and what it
// sends lands.
TEST_F(WaitingPages, ASaveAgainBeforeTheEarlierChangeWasAnsweredAsksNothingOverItsBox)
{
    constexpr int CHANGE_MS = 300;
    SetServer(0, "RemoteOffice.Active", "0");
    Open("CDlgRemoteOfficeNew");
    Keys("Right");
    const QStringList sent = Rows();
    test::Set(sim::REPLY_DELAY, CHANGE_MS);
    Keys("F4");
    ASSERT_EQ(Popup(), SAVING);
    test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(ROLineSelect)")); });
    Keys("Cancel");
    ASSERT_EQ(Page(), "CDlgRemoteOfficeNew");
    Keys("F4");
    test::Wait(50);
    EXPECT_EQ(Popup(), SAVING);
    EXPECT_EQ(Rows(), sent);
    Keys("F1");
    test::Set(sim::REPLY_DELAY, 0);
    EXPECT_TRUE(test::WaitUntil([] { return Page() == "" && !IsPending(); }));
    EXPECT_EQ(Server(0, "RemoteOffice.Active"), "1");
}

// Back on a page whose change is still on its way, the page does not ask the server before the change's answer has
// come: a quicker answer to its query would tell the record as it was before the change.
TEST_F(WaitingPages, APageBackBeforeItsChangeWasAnsweredAsksOnlyAfterTheAnswer)
{
    constexpr int CHANGE_MS = 300;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "fails" : "succeeds");
        SetServer(0, "RemoteOffice.Active", "0");
        Open("CDlgRemoteOfficeNew");
        Keys("Right");
        const QStringList sent = Rows();
        test::Set(sim::REPLY_DELAY, CHANGE_MS);
        test::Set(sim::REPLY_FAILURE, fails ? 500 : 0);
        Keys("F4");
        ASSERT_EQ(Popup(), SAVING);
        test::Set(sim::REPLY_DELAY, 0);
        test::Set(sim::REPLY_FAILURE, 0);
        test::Do([] { BaseUI_CreateSubPage(SubMenuData("OpenSubPage(ROLineSelect)")); });
        Keys("Cancel");
        ASSERT_EQ(Page(), "CDlgRemoteOfficeNew");
        test::Wait(50);
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(Rows(), sent);
        if (fails) {
            EXPECT_TRUE(Dismiss("Save Failed!"));
        }
        EXPECT_TRUE(test::WaitUntil([] { return Popup() == "" && !IsPending(); }));
        EXPECT_EQ(Rows().value(0), fails ? "1.Status=Off" : "1.Status=On");
        EXPECT_EQ(Server(0, "RemoteOffice.Active"), fails ? "0" : "1");
        Keys("Home");
    }
}
