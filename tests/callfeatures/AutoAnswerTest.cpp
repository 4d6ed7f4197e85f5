/*
 * Tests automatic answering per line, both through its page and through the controller that
 * addresses a single line. The page loads the flags of all lines, remembers which could not be
 * read, and saves them together in one write. The controller takes its line from the text of a
 * click action. Results are checked against the stored flags.
 */
#include "platform/CallFeatures.h"
#include "platform/Config.h"
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

using NS_SETTING::CAutoAnswerController;
using test::Set;

// Lines count from 1 here, whereas the rows and the array of flags count from 0.
std::string LineKey(int line)
{
    return "Account" + std::to_string(line) + ".AutoAnswer.Enabled";
}

int StoredFlag(int line)
{
    return configParser_GetConfigInt(LineKey(line));
}

class AutoAnswer : public test::PhoneTest
{
protected:
    static void ToggleLine(int line)
    {
        Select(QString("Line %1").arg(line));
        Keys("Right");
    }
};

} // namespace

TEST_F(AutoAnswer, ShowsSixteenLinesAndWritesThemWithTheirOwnFlags)
{
    Open("CDlgAutoAnswer");
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), MAX_ACCOUNT_NUM);
    EXPECT_EQ(rows.first(), "1.Line 1=Off");
    EXPECT_EQ(rows[1], "2.Line 2=On");
    EXPECT_EQ(rows.last(), "16.Line 16=Off");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());

    ToggleLine(5);
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    const test::WriteCounter writes("Account");
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(writes.Count(), 1); // all lines in one replacement of the settings file
    for (int line = 1; line <= MAX_ACCOUNT_NUM; ++line)
        EXPECT_EQ(StoredFlag(line), line == 2 || line == 5) << "line " << line;

    Restart();
    Open("CDlgAutoAnswer");
    EXPECT_EQ(Rows()[4], "5.Line 5=On");
}

TEST_F(AutoAnswer, ALineThatCouldNotBeReadIsWrittenOnlyWhenItsSwitchWasChanged)
{
    Set(LineKey(3), 1);
    Set(LineKey(4), 0);
    {
        const test::FailingReads failing3(LineKey(3));
        const test::FailingReads failing4(LineKey(4));
        Open("CDlgAutoAnswer");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
        EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    }
    EXPECT_EQ(Rows()[2], "3.Line 3=Off");
    ToggleLine(4);
    const test::WriteCounter writes("Account");
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(writes.Count(), 1);
    EXPECT_EQ(StoredFlag(3), 1);
    EXPECT_EQ(StoredFlag(4), 1);
}

TEST_F(AutoAnswer, AFailedWriteOfOneLineIsReportedAndStoresNoLine)
{
    Open("CDlgAutoAnswer");
    ToggleLine(1);
    const test::FailingWrites failing(LineKey(7));
    Keys("F4");
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    EXPECT_EQ(Page(), "CDlgAutoAnswer");
    EXPECT_EQ(Rows().first(), "1.Line 1=On");
    EXPECT_EQ(StoredFlag(1), 0);
}

TEST_F(AutoAnswer, TheControllerKnowsALineByItsClickActionAlone)
{
    AutoAnswerData all;
    all.enabled.fill(true);
    all.lineIndex = 0;
    auto* controller = CAutoAnswerController::GetInstance();
    ASSERT_TRUE(controller->SetAutoAnswerDataByClickAction("OpenSubPage(auto_answer_line_3)", all));
    EXPECT_EQ(StoredFlag(1), 0);
    EXPECT_EQ(StoredFlag(3), 1);
    EXPECT_EQ(StoredFlag(4), 0);

    AutoAnswerData read;
    ASSERT_TRUE(controller->GetAutoAnswerDataByClickAction(&read, "OpenSubPage(auto_answer_line_3)"));
    EXPECT_EQ(std::count(read.enabled.begin(), read.enabled.end(), true), 1);
    EXPECT_TRUE(read.enabled[2]);
    EXPECT_EQ(read.lineIndex, -1);

    // The numbers 0 and 17 lie just outside the 16 lines; the other two have no number or a
    // different prefix. Reading and writing must both refuse them.
    for (const char* action : {"OpenSubPage(auto_answer_line_0)", "OpenSubPage(auto_answer_line_17)",
                               "OpenSubPage(auto_answer_line_)", "OpenSubPage(account_3)"}) {
        EXPECT_FALSE(controller->GetAutoAnswerDataByClickAction(&read, action)) << action;
        EXPECT_FALSE(controller->SetAutoAnswerDataByClickAction(action, all)) << action;
    }
}
