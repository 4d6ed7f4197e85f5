/*
 * Tests the anonymous call page of an account, from the menu through the checks of its code fields
 * to the stored record. The tests work on Account2, opened through the menus or directly by
 * SECOND_ACCOUNT, and Stored reads that account's fields. BSFTActive decides whether the four code
 * fields are on the page: with 0 there are seven rows, with 1 just the two switches.
 */
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";
constexpr char SECOND_ACCOUNT[] = "OpenSubPage(anonymous_call_account_2)";

using AnonymousCall = test::PhoneTest;

std::string Stored(const std::string& field)
{
    return sim::Store().Get("Account2.AnonymousCall." + field);
}

TEST_F(AnonymousCall, IsReachedFromTheFeaturesAndKeepsEachAccountApart)
{
    test::Set("BSFTActive", 0);
    Keys("F4");
    Select("Features");
    Keys("OK");
    Select("Anonymous Call");
    Keys("OK Down OK");
    EXPECT_EQ(Page(), "CDlgAnonymousCall");
    EXPECT_EQ(Screen().title, "Anonymous Call");
    EXPECT_EQ(Rows(), QStringList({"1.Local Anonymous=Off", "2.Send Anonymous Code=Off", "3.On Code=", "4.Off Code=",
                                   "5.Anonymous Reject=Off", "6.On Code=", "7.Off Code="}));
    Keys("Right Down Right Down");
    // Blanks around a code are dropped, so *67 is what gets stored.
    Type(" *67 ");
    Keys("Down");
    Type("*68");
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored("LocalAnonymous"), "1");
    EXPECT_EQ(Stored("SendCode"), "1");
    EXPECT_EQ(Stored("CallOnCode"), "*67");
    // The first account keeps its 0, which shows that the page wrote to the chosen one.
    EXPECT_EQ(sim::Store().Get("Account1.AnonymousCall.LocalAnonymous"), "0");

    Restart();
    Open(SECOND_ACCOUNT);
    EXPECT_EQ(Rows().mid(0, 4),
              QStringList({"1.Local Anonymous=On", "2.Send Anonymous Code=On", "3.On Code=*67", "4.Off Code=*68"}));
}

TEST_F(AnonymousCall, CodePairsAreCheckedCallsFirstAndOnBeforeOff)
{
    test::Set("BSFTActive", 0);
    // The two switches stay off throughout, so the codes are checked whatever the switches say. An
    // on code needs an off code, but an off code may stand alone, as *78 does in the last case.
    const struct
    {
        const char *callOn, *callOff, *rejectOn, *rejectOff, *message, *field;
    } cases[] = {
        {"", "a&", "", "", "Call off code is invalid!", "4.Off Code"},
        {"*67", "", "", "", "Call off code can't be empty!", "4.Off Code"},
        {"&", "&", "", "", "Call on code is invalid!", "3.On Code"},
        {"*67", "*6&", "*77", "", "Call off code is invalid!", "4.Off Code"},
        {"", "", "*77", "", "Reject off code can't be empty!", "7.Off Code"},
        {"", "", "&1", "*78", "Reject on code is invalid!", "6.On Code"},
        {"", "", "", "&", "Reject off code is invalid!", "7.Off Code"},
        {"", " ", "", "*78", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Opening the page again puts aside what the case before has typed.
        Open(SECOND_ACCOUNT);
        // The labels carry their row numbers because On Code and Off Code each appear twice on the
        // page.
        const std::pair<const char*, const char*> fields[] = {
            {"3.On Code", c.callOn}, {"4.Off Code", c.callOff}, {"6.On Code", c.rejectOn}, {"7.Off Code", c.rejectOff}};
        for (const auto& [label, text] : fields) {
            Select(label);
            Type(text);
        }
        Keys("F4");
        if (!c.message) {
            EXPECT_EQ(Page(), "");
            EXPECT_EQ(Stored("CallOffCode"), ""); // blanks only are no code
            continue;
        }
        EXPECT_EQ(Popup(), c.message);
        Keys("OK");
        EXPECT_EQ(SelectedLabel(), c.field) << c.message;
        Keys("Cancel");
    }
}

TEST_F(AnonymousCall, HiddenCodesAreNeitherCheckedNorCutAndTheChangeTestOnlyCompares)
{
    const std::string longCode(40, '6');
    test::Set("BSFTActive", 1);
    test::Set("Account2.AnonymousCall.CallOnCode", longCode);
    Open(SECOND_ACCOUNT);
    EXPECT_EQ(Rows(), QStringList({"1.Local Anonymous=Off", "2.Anonymous Reject=Off"}));
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Keys("Right");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    // The second call must give the same answer as the first: asking may not take over the fields
    // as the new state to compare with.
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored("LocalAnonymous"), "1");
    EXPECT_EQ(Stored("CallOnCode"), longCode);
}

TEST_F(AnonymousCall, FailedReadsAndWritesStoreNothingAndSaySo)
{
    {
        const test::FailingReads failing("Account2.AnonymousCall");
        Open(SECOND_ACCOUNT);
        ExpectLoadToHaveFailed();
    }
    // The failed load has left no difference to report, so the page does not count as changed.
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    ExpectSaveToLoadWritingNothing();

    Open(SECOND_ACCOUNT);
    const test::FailingWrites failing("Account2.AnonymousCall");
    Keys("Right F4");
    EXPECT_EQ(Popup(), SAVE_FAILED);
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgAnonymousCall");
    // The change is still on the page after the failed write, so the user can save again.
    EXPECT_EQ(Rows().value(0), "1.Local Anonymous=On");
}

// A code typed while the record could not be read is the user's: the Save that reads the record keeps it, and the
// next one stores it.
TEST_F(AnonymousCall, ACodeTypedBeforeTheRecordWasReadIsKeptOverIt)
{
    test::Set("BSFTActive", 0);
    test::Set("Account2.AnonymousCall.Reject", 1);
    test::Set("Account2.AnonymousCall.RejectOnCode", "*77");
    {
        const test::FailingReads failing("Account2.AnonymousCall");
        Open(SECOND_ACCOUNT);
        ExpectLoadToHaveFailed();
    }
    Select("7.Off Code");
    Type("*78");
    Keys("F4");
    // Rows 5 and 6 come from the record that the first F4 has read, row 7 from the user. The
    // second F4 finds a loaded record and writes.
    EXPECT_EQ(Rows().mid(4), QStringList({"5.Anonymous Reject=On", "6.On Code=*77", "7.Off Code=*78"}));
    EXPECT_EQ(Stored("RejectOffCode"), "");
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Stored("RejectOffCode"), "*78");
    EXPECT_EQ(Stored("RejectOnCode"), "*77");
}

} // namespace
