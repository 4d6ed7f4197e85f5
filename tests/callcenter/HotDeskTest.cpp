/*
 * Covers the hot desking form, from its idle screen note to the account record it writes. The
 * tests type into the fields in order, save, and read the record back through HotDesk_Data.
 * Settings decide which fields are shown, and a field that is hidden must pass its stored value
 * through a save. A refused or failed save leaves the form open with its input.
 */
#include "platform/HotDesking.h"
#include "platform/IdleScreen.h"
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QLabel>

namespace {

constexpr char HOT_DESK_WINDOW[] = "CDlgHotDeskBase";
// Five switches govern six fields, since the one for the SIP server covers both server rows. With
// all five at 0 the form is empty.
constexpr const char* FIELD_KEYS[] = {"HotDeskingRegisterName", "HotDeskingUserName", "HotDeskingPassword",
                                      "HotDeskingSipServer", "HotDeskingOutbound"};

class HotDesk : public test::PhoneTest
{
protected:
    // Types into the shown fields from the top, one text each.
    static void Fill(const QStringList& texts)
    {
        // Each text replaces the content of its field, and Down moves on to the next, so an empty
        // text stands for a field left blank. The form must be freshly opened with its first field
        // selected.
        for (const QString& text : texts) {
            Type(text);
            Keys("Down");
        }
    }
};

} // namespace

TEST_F(HotDesk, TheIdleNoteOpensTheFormAndSavingTakesTheAccountOver)
{
    test::Do([] { GetIdleNoteManagerInstance()->ShowPopupBox(IDLE_NOTE_HOT_DESKING); });
    ASSERT_EQ(Screen().window, HOT_DESK_WINDOW);
    EXPECT_EQ(Rows(), QStringList({"1.Register Name=", "2.User Name=", "3.Password=", "4.SIP Server1=",
                                   "5.SIP Server2=", "6.Outbound Proxy="}));
    EXPECT_EQ(Screen().softkeys, QStringList({"123", "Delete", "Save", ""}));
    // The spaces around the name are trimmed on saving. The second server alone is enough, and an
    // empty proxy leaves the outbound proxy disabled.
    Fill({"2001", " bob ", "pw", "", "sip2.example.com", ""});
    Keys("F3");
    EXPECT_EQ(Popup(), "Success Saved!");
    Keys("OK");
    EXPECT_NE(Screen().window, HOT_DESK_WINDOW);

    // Reading the record after a restart shows that it was stored and not merely held by the form.
    Restart();
    HotDeskBaseData data;
    ASSERT_TRUE(HotDesk_Data(data));
    EXPECT_EQ(data.registerName, "2001");
    EXPECT_EQ(data.userName, "bob");
    EXPECT_EQ(data.password, "pw");
    EXPECT_EQ(data.sipServer1, "");
    EXPECT_EQ(data.sipServer2, "sip2.example.com");
    EXPECT_FALSE(data.outboundEnabled);
}

TEST_F(HotDesk, TheFirstUnusableFieldIsNamedAndFocused)
{
    struct Case
    {
        QStringList texts; // register name, user name, password, servers
        const char* message;
        const char* focused;
    };
    // Fields are checked from top to bottom and the first bad one is reported. A name of spaces
    // counts as empty, while an empty password is accepted: the fourth case gets past it to the
    // servers. When both servers are blank the first is named, but a bad second one is named
    // itself even if the first is empty.
    const Case cases[] = {
        {{"   ", "bob", "", "sip.example.com", ""}, "Register name is invalid!", "1.Register Name"},
        {{"2001", "", "", "sip.example.com", ""}, "User name is invalid!", "2.User Name"},
        {{"2001", "bob", "a&b", "sip.example.com", ""}, "Password is invalid!", "3.Password"},
        {{"2001", "bob", "", "", ""}, "SIP server1 is invalid!", "4.SIP Server1"},
        {{"2001", "bob", "", "  ", "  "}, "SIP server1 is invalid!", "4.SIP Server1"},
        {{"2001", "bob", "", "bad!", ""}, "SIP server1 is invalid!", "4.SIP Server1"},
        {{"2001", "bob", "", "", "bad!"}, "SIP server2 is invalid!", "5.SIP Server2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Open(HOT_DESK_WINDOW);
        // Five texts move the selection to the sixth row, Outbound Proxy, so the label checked
        // below proves that the form moved it back to the bad field.
        Fill(c.texts);
        Keys("OK");
        EXPECT_EQ(Popup(), c.message);
        // No key answers this message. The wait lets it go away by itself before the selection is
        // read.
        test::Wait(1600);
        EXPECT_EQ(SelectedLabel(), c.focused);
        Keys("Cancel");
        EXPECT_NE(Screen().window, HOT_DESK_WINDOW);
    }
}

TEST_F(HotDesk, AFormWithoutFieldsSaysSoAndSavesTheRecordUnchanged)
{
    for (const char* key : FIELD_KEYS)
        test::Set(key, 0);
    HotDeskBaseData before;
    ASSERT_TRUE(HotDesk_Data(before));
    Open(HOT_DESK_WINDOW);
    EXPECT_TRUE(Rows().isEmpty());
    auto* none = sim::TopPage()->findChild<QLabel*>();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isVisible());
    // Save sits on the first key here, because the two keys for text input that otherwise precede
    // it are not needed without fields.
    Keys("F1");
    EXPECT_EQ(Popup(), "Success Saved!");
    HotDeskBaseData after;
    ASSERT_TRUE(HotDesk_Data(after));
    EXPECT_EQ(after.registerName, before.registerName);
    EXPECT_EQ(after.sipServer1, before.sipServer1);
}

TEST_F(HotDesk, TheLogonWizardHasKeysOfItsOwnAndHiddenFieldsKeepTheirValues)
{
    test::Set("Sim.LogonWizard", 1);
    test::Set("HotDeskingOutbound", 1);
    // The wizard obeys the keys with the Start_ prefix. The proxy row therefore stays away
    // although the plain key above asks for it, and the three rows expected below show it.
    test::Set("Start_HotDeskingOutbound", 0);
    test::Set("Start_HotDeskingSipServer", 0);
    test::Set("Account1.OutboundProxy", "proxy.example.com");
    test::Set("Account1.OutboundEnabled", 1);
    Open(HOT_DESK_WINDOW);
    EXPECT_EQ(Rows(), QStringList({"1.Register Name=", "2.User Name=", "3.Password="}));
    Fill({"2001", "bob"});
    Keys("OK");
    HotDeskBaseData data;
    ASSERT_TRUE(HotDesk_Data(data));
    // Neither the proxy nor the servers were on the form. Saving must take them from the stored
    // record, or it would wipe them along with the outbound flag.
    EXPECT_EQ(data.outboundProxy, "proxy.example.com");
    EXPECT_TRUE(data.outboundEnabled);
    EXPECT_EQ(data.sipServer1, "sip.example.com");
}

TEST_F(HotDesk, AFailedReadOrWriteStoresNothingAndKeepsTheForm)
{
    for (const bool reading : {true, false}) {
        SCOPED_TRACE(reading ? "read" : "write");
        Open(HOT_DESK_WINDOW);
        Fill({"2001", "bob", "", "sip.example.com"});
        // Counting starts after the form is filled, so it covers the save alone.
        const test::WriteCounter writes("Account");
        {
            // Both guards have to live through the save, so neither can sit inside an if. The one
            // not wanted gets a prefix that does not match the account settings.
            const test::FailingReads failingReads(reading ? "Account" : "Nothing");
            const test::FailingWrites failingWrites(reading ? "Nothing" : "Account");
            Keys("OK");
            EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
            Keys("OK");
        }
        EXPECT_EQ(writes.Count(), 0);
        EXPECT_EQ(Screen().window, HOT_DESK_WINDOW);
        EXPECT_EQ(Rows().value(0), "1.Register Name=2001");
        Keys("Cancel");
    }
}
