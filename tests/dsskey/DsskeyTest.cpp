/*
 * Drives the key configuration page, the button grid and the multicast paging list by key presses,
 * and checks the rows, popups, buttons and stored settings that result. Settings a page depends on
 * are put in place before it is opened. List rows are worked with Right alone, which relies on the
 * lists wrapping round at their end. A popup is closed with OK before the next step goes on.
 * Failures in reading, writing and paging come from objects that act for as long as they are in
 * scope.
 */
#include "platform/DsskeyWidgets.h"
#include "platform/Paging.h"
#include "platform/SubPage.h"
#include "settings/frame/EntryPoints.h"
#include "settings/frame/MainWnd.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QSet>

namespace {

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";

class Dsskey : public test::PhoneTest
{
protected:
    // The index counts from 0 while the stored names count from 1, so OpenKey(6) shows the key
    // stored as LineKey7.
    static void OpenKey(int index)
    {
        test::Do([index] { SettingUI_OpenDsskeyConfigPage(index); });
    }

    // Steps the list in that row to the entry.
    static void Choose(int row, const QString& entry)
    {
        Select(Screen().rows[row].label);
        // Thirty steps are more than one full turn of the longest list tested here, the 27 key
        // events, so an entry that is offered is reached from any start. If it is not offered, the
        // ASSERT leaves only this helper and the test itself goes on.
        for (int steps = 0; steps < 30 && Screen().rows[row].value != entry; ++steps)
            Keys("Right");
        ASSERT_EQ(Screen().rows[row].value, entry);
    }

    // The entries of the list in that row, read by stepping through it once, from the entry given.
    static QStringList Entries(int row, const QString& first)
    {
        Select(Screen().rows[row].label);
        QStringList entries;
        // The first value seen twice ends the reading. In a list that wraps round this is the
        // value it began with, so the row is left as it was found. The limit of 40 only matters
        // for a list that never repeats.
        for (int step = 0; step < 40 && !entries.contains(Screen().rows[row].value); ++step) {
            entries << Screen().rows[row].value;
            Keys("Right");
        }
        // Turns the entries round so that the result does not depend on the value the key had: C,
        // A, B read with A as first gives start 1 and so A, B, C. If first is missing, indexOf
        // gives -1, which becomes 0 and keeps the order as read.
        const int start = std::max(0, static_cast<int>(entries.indexOf(first)));
        return entries.mid(start) + entries.mid(0, start);
    }

    static int ButtonsShowing(const QString& caption)
    {
        // The search covers the whole widget tree, including pages that are covered or hidden, so
        // only the visibility test limits the count to what the user sees.
        const auto buttons = GetMainWndInstance()->findChildren<qDsskeyButton*>();
        return std::count_if(buttons.begin(), buttons.end(),
                             [&](qDsskeyButton* button) { return button->isVisible() && button->text() == caption; });
    }
};

using Paging = test::PhoneTest;

} // namespace

TEST_F(Dsskey, AKeyIsSetFromTheGridAndShowsItsLabel)
{
    Open("CDlgDsskeyFrame");
    Keys("Right Right Right Right Down OK");
    Choose(0, "Speed Dial");
    Select("Value");
    // Blanks alone must be refused like an empty value.
    Type("  ");
    Keys("F4");
    EXPECT_EQ(Popup(), "Value is invalid!");
    // The first OK closes the popup, and the last one takes the directory entry. Nothing is typed
    // as label, so the name on the button has to come from that entry.
    Keys("OK OK Down OK F4"); // The second OK opens the directory.
    EXPECT_EQ(Page(), "CDlgDsskeyFrame");
    EXPECT_EQ(ButtonsShowing("Jörg Weiß"), 1);

    // The label must also be there after a restart, which shows that it comes from the stored
    // settings and not from the page just left.
    Restart();
    EXPECT_EQ(ButtonsShowing("Jörg Weiß"), 1);
    OpenKey(7);
    EXPECT_EQ(Rows(), QStringList({"1.Type=Speed Dial", "2.Account ID=Line 1", "3.Label=Jörg Weiß", "4.Value=2057"}));
}

TEST_F(Dsskey, GoingThroughEveryTypeAndEventLeavesTheStoredKeyUnchanged)
{
    // With these settings on, the lists have their full length of 17 types and 27 events, on which
    // the loop limits below rely.
    for (const char* key : {"BSFTActive", "EnableUC", "IntercomLedEnable"})
        test::Set(key, 1);
    test::Set("LineKey7.Line", 2);
    OpenKey(6);
    const QStringList stored = Rows();
    QSet<QString> seen;
    // Exactly 17 steps bring the type back to the stored one. One entry more or fewer in the list
    // would leave the row elsewhere, and the comparison with the stored rows would fail.
    for (int type = 0; type < 17; ++type) {
        Keys("Right");
        seen << Rows()[0];
        if (Screen().rows[0].value != "Key Event")
            continue;
        Keys("Down");
        for (int event = 0; event < 27; ++event) {
            Keys("Right");
            seen << Rows()[1];
        }
        // Back to the type row, as the next Right must change the type and not the event.
        Keys("Up");
    }
    // The two kinds of rows cannot be mistaken for each other in the set, since their texts begin
    // with different row numbers. A sum of 44 therefore means that no entry was skipped or shown
    // twice.
    EXPECT_EQ(seen.size(), 17 + 27);
    EXPECT_EQ(Rows(), stored);
    // The page went through many other values in between, so the changed state must depend on the
    // present values and not on whether a key was pressed.
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Select("Label");
    Type("");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
}

TEST_F(Dsskey, BadValuesGetTheirMessage)
{
    // Meet-me and BLF List are offered only with the hosted PBX on, so Choose could not reach them
    // otherwise.
    test::Set("BSFTActive", 1);
    test::Set("AutoBlfListEnable", 1);
    const char* const cases[][4] = {{"URL", "", "", "URL is invalid!"},
                                    {"Meet-me", "", "", "BridgeID is invalid!"},
                                    {"BLF List", "", "", "AutoBLFList is on, manually configing is forbiden!"},
                                    {"Key Event", "Paging", "", "Invalid Paging Value!"},
                                    {"Key Event", "DTMF", "12e", "Invalid DTMF value!"}};
    OpenKey(20);
    // All cases run on the same open page. As each save is refused, the page stays open and the
    // next case starts from the values of the last one.
    for (const auto& [type, event, value, message] : cases) {
        Choose(0, type);
        // An empty event marks a type that is tested without choosing an event or typing a value.
        if (*event) {
            Choose(1, event);
            Select("Value");
            Type(value);
        }
        Keys("F4");
        EXPECT_EQ(Popup(), message);
        Keys("OK");
    }
}

TEST_F(Dsskey, AnExpansionKeyStoresItsGroupInAWindowOfItsOwn)
{
    // The 3 counts from 0, so the settings checked below are those of Key4 in Module1.
    Open("OpenSubPage(expand_key_item_1;3)");
    EXPECT_EQ(Screen().window, "CDlgDssKey");
    Choose(0, "Key Event");
    Choose(1, "XML Group");
    Choose(2, "Warehouse");
    Keys("F4");
    // The chosen group is stored as a number in the Line setting, not by its name.
    EXPECT_EQ(sim::Store().GetInt("Module1.Key4.Line"), 102);
    Keys("OK");
    // The row must still show the group by name after the save, although a number was stored.
    EXPECT_EQ(Rows().value(2), "3.XML Group=Warehouse");
    Keys("F1");
    EXPECT_EQ(Screen().title, "Expansion Module");
}

TEST_F(Dsskey, ThePinIsNeitherShownNorLogged)
{
    test::Set("BSFTActive", 1);
    test::Set("LineKey7.Type", 11);
    test::Set("LineKey7.Extension", "918273");
    // The capture has to exist before the page opens, because loading the key is what writes to
    // the log.
    const test::LogCapture log;
    OpenKey(6);
    EXPECT_EQ(Rows().value(4), "5.PIN/ID=******");
    // The masked text differs from the stored PIN, and this difference must not count as an edit.
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    // Finding the field's name proves that the field was logged at all. Without this, the check
    // for the missing PIN would also pass on an empty log.
    EXPECT_TRUE(log.Contains("m_strExtension"));
    EXPECT_FALSE(log.Contains("918273"));
}

TEST_F(Dsskey, AKeyThatWasNotReadIsNotWritten)
{
    {
        // The inner block ends the read failure before F4 is pressed. The page must therefore
        // remember that its own load failed, rather than find reading still impossible.
        const test::FailingReads failing("LineKey");
        OpenKey(6);
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
    }
    Keys("F4"); // offers no Save
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(sim::Store().Get("LineKey7.Value"), "4357");
}

TEST_F(Paging, AGroupIsEditedPagedAndDeleted)
{
    Open("CDlgMulticastPaingList");
    // The 0 key stands for the tenth entry, as the label 10 below shows, and F1 edits it.
    Keys("0 F1");
    Type("224.1.1.1:2000");
    // The message arrives in the middle of the edit. The address typed before it must survive,
    // which the paging popup further down confirms.
    sim::PostMessage(EMULTICAST_MESSAGE_PAGING_LIST_CHANGED);
    Keys("F4");
    EXPECT_EQ(Popup(), "Information is not complete!");
    Keys("OK");
    // The address was given but the label was still empty, so this text completes the entry.
    Type("Küche");
    {
        // A failed save must keep the page and its input, since the next F4 saves the same entry
        // without anything being typed again.
        const test::FailingWrites failing("PagingGroup");
        Keys("F4");
        EXPECT_EQ(Popup(), SAVE_FAILED);
    }
    Keys("OK F4");
    EXPECT_EQ(SelectedLabel(), "10.Küche");

    Keys("0");
    EXPECT_EQ(Popup(), "Paging: Küche (224.1.1.1:2000)");
    // F2 asks before it deletes. Cancel must leave the group in place, and only the OK that
    // follows later empties it.
    Keys("OK F2 Cancel");
    EXPECT_EQ(SelectedLabel(), "10.Küche");
    Keys("F2 OK");
    EXPECT_EQ(SelectedLabel(), "10.(Empty)");
    // Deleting the tenth group must not touch the first one, which is there until F3 deletes them
    // all.
    EXPECT_EQ(Rows()[0], "1.Ground Floor=");
    Keys("F3 OK");
    EXPECT_EQ(Rows()[0], "1.(Empty)=");
}

TEST_F(Paging, FailuresAreReportedAndAnUnreadListDeletesNothing)
{
    const test::FailingRequests noCalls("Paging");
    Open("CDlgMulticastPaingList");
    Keys("1");
    EXPECT_EQ(Popup(), "Paging failed!");
    // The list is left and opened again so that it is loaded anew, this time with reads failing.
    Keys("OK Cancel");

    const test::FailingReads failing("PagingGroup");
    Keys("OK");
    EXPECT_EQ(Popup(), "Load Failed");
    // F2 is the Delete softkey. After a failed load it must not even ask, although its caption is
    // still shown.
    Keys("OK F2");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Screen().softkeys, QStringList({"Edit", "Delete", "Delete All", ""}));
}

// Each entry of the Type and Key Event lists in each state of the hosted PBX and UC, in the lists' order.
TEST_F(Dsskey, TheListsOfferEachEntryInTheStatesThatOfferIt)
{
    enum Offer { ALWAYS, PBX, UC };
    // As the English texts show them.
    const std::pair<const char*, Offer> types[] = {
        {"N/A", ALWAYS},      {"Speed Dial", ALWAYS}, {"BLF", ALWAYS},   {"Line", ALWAYS},   {"Key Event", ALWAYS},
        {"Intercom", ALWAYS}, {"BLF List", PBX},      {"Retrieve", PBX}, {"URL", ALWAYS},    {"URL Record", ALWAYS},
        {"ACD", ALWAYS},      {"Meet-me", PBX},       {"Hoteling", PBX}, {"ACD Trace", PBX}, {"Disp Code", PBX},
        {"Emergency", PBX},   {"UC Favorite", UC}};
    // The order matters, as the lists are compared entry by entry. The first event depends on the
    // state: BroadSoft Group with the hosted PBX, Buddies with UC alone and Call Park with
    // neither.
    const std::pair<const char*, Offer> events[] = {{"BroadSoft Group", PBX},
                                                    {"Buddies", UC},
                                                    {"My Status", UC},
                                                    {"Call Park", ALWAYS},
                                                    {"Call Return", ALWAYS},
                                                    {"Conference", ALWAYS},
                                                    {"DND", ALWAYS},
                                                    {"DTMF", ALWAYS},
                                                    {"Directories", ALWAYS},
                                                    {"Forward", ALWAYS},
                                                    {"Group Listening", ALWAYS},
                                                    {"Group Pick Up", ALWAYS},
                                                    {"Hold", ALWAYS},
                                                    {"LDAP", ALWAYS},
                                                    {"Local Group", ALWAYS},
                                                    {"Network Favorite", UC},
                                                    {"Paging", ALWAYS},
                                                    {"Pick Up", ALWAYS},
                                                    {"Prefix", ALWAYS},
                                                    {"Private Hold", PBX},
                                                    {"Record", ALWAYS},
                                                    {"Transfer", ALWAYS},
                                                    {"Voice Mail", ALWAYS},
                                                    {"XML Browser", ALWAYS},
                                                    {"XML Group", ALWAYS},
                                                    {"Zero-SP-Touch", ALWAYS},
                                                    {"Hot Desking", ALWAYS}};
    for (const bool pbx : {false, true}) {
        for (const bool uc : {false, true}) {
            SCOPED_TRACE(std::string(pbx ? "hosted PBX" : "no hosted PBX") + (uc ? ", UC" : ", no UC"));
            // Filters a table by the present state and keeps its order. Of the 17 types, 9 remain
            // with both settings off, 10 with UC alone, 16 with the hosted PBX alone and 17 with
            // both.
            const auto offered = [&](const auto& table) {
                QStringList entries;
                for (const auto& [text, offer] : table) {
                    if (offer == ALWAYS || (offer == PBX && pbx) || (offer == UC && uc))
                        entries << text;
                }
                return entries;
            };
            test::Set("BSFTActive", pbx);
            test::Set("EnableUC", uc);
            OpenKey(6);
            EXPECT_EQ(Entries(0, "N/A"), offered(types));
            Choose(0, "Key Event");
            EXPECT_EQ(Entries(1, offered(events).first()), offered(events));
            // Leaves the page without saving, so each state starts from the same stored key.
            Keys("Home");
        }
    }
}

// The group list of an XML Group key for each number of entries in the remote directory: two groups, a contact and a
// group without a name, which the list leaves out.
TEST_F(Dsskey, TheXmlGroupListOffersAllGroupsOnlyWhenThereAreAny)
{
    const QStringList both = {"All XML Group", "Head Office", "Warehouse"};
    // The third and fourth directory entries add nothing to the list, hence the same groups for 2,
    // 3 and 4. With no group the list has the single entry N/A.
    const std::pair<int, QStringList> cases[] = {
        {0, {"N/A"}}, {1, {"All XML Group", "Head Office"}}, {2, both}, {3, both}, {4, both}};
    for (const auto& [count, groups] : cases) {
        SCOPED_TRACE(count);
        test::Set("Sim.RemoteDirectoryEntries", count);
        OpenKey(20);
        Choose(0, "Key Event");
        Choose(1, "XML Group");
        // Checks which entry is shown at first. The comparison after it cannot tell, because
        // Entries turns its result round to begin with the given entry.
        EXPECT_EQ(Rows()[2], "3.XML Group=" + groups.first());
        EXPECT_EQ(Entries(2, groups.first()), groups);
        Keys("Home");
    }
}
