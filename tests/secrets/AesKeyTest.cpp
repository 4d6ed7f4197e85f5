/*
 * Types two AES keys into their settings page and compares what the page shows with what the store
 * holds. Each test opens the page, fills rows with Type and saves with F4, which closes the page
 * on success. The refusals, failed reads and untouched values check that a save writes nothing it
 * should not.
 */
#include "platform/FileSystem.h"
#include "platform/SubPage.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QFileInfo>

namespace {

using AesKey = test::PhoneTest;

} // namespace

TEST_F(AesKey, KeysAreSavedReadBackAndNeverShownOrLogged)
{
    const test::LogCapture log;
    Keys("F4");
    Select("Advanced");
    Keys("OK");
    Select("Set AES Key");
    Keys("OK");
    test::Do(
        [] { EXPECT_EQ(sim::TypeText("0123456789abcdefX"), "the focused field holds at most 16 characters, not 17"); });
    Type("0123456789abcdef");
    Keys("Down");
    // The 11 characters typed show as 11 stars, but the blanks at both ends are cut when saving,
    // so the stored key and the row after the restart have 7.
    Type("  mac key  ");
    EXPECT_EQ(Rows(), QStringList({"1.Common=****************", "2.MAC-Oriented=***********"}));
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::Store().Get("AesKey.Common"), "0123456789abcdef");
    EXPECT_EQ(sim::Store().Get("AesKey.MacOriented"), "mac key");

    Restart();
    Open("CDlgSetAESKey");
    EXPECT_EQ(Rows(), QStringList({"1.Common=****************", "2.MAC-Oriented=*******"}));
    EXPECT_FALSE(log.Contains("0123456789abcdef") || log.Contains("mac key"));
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The settings file holds the keys as plain text, so group and others must have no permission
    // bit set.
    EXPECT_EQ(QFileInfo(MapPhonePath(sim::SETTINGS_FILE)).permissions() & others, 0);
}

TEST_F(AesKey, AKeyWithAColonIsRefused)
{
    Open("CDlgSetAESKey");
    Type("a:b");
    Keys("Down");
    Type(":");
    // Both rows are invalid, and the first one is reported and selected. Once it is corrected, the
    // next F4 reports the second.
    Keys("F4");
    EXPECT_EQ(Popup(), "Common is invalid!");
    Keys("OK");
    EXPECT_EQ(SelectedLabel(), "1.Common");
    Type("ab");
    Keys("F4");
    EXPECT_EQ(Popup(), "MAC oriented is invalid!");
    Keys("OK");
    EXPECT_EQ(SelectedLabel(), "2.MAC-Oriented");
    // The valid ab is not stored either, because one refused row holds back the whole save.
    EXPECT_EQ(sim::Store().Get("AesKey.Common"), "");
}

TEST_F(AesKey, BlanksAtTheEndsAreNoChange)
{
    test::Set("AesKey.Common", "key");
    Open("CDlgSetAESKey");
    Type("  key ");
    // The comparison uses the trimmed text, so "  key " equals the stored key and F4 closes the
    // page without a write.
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    const test::WriteCounter writes;
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(writes.Count(), 0);

    Open("CDlgSetAESKey");
    // Typing an empty text empties the field, and saving that removes the stored key.
    Type("");
    Keys("F4");
    EXPECT_EQ(sim::Store().Get("AesKey.Common"), "");
}

TEST_F(AesKey, AFailedReadStoresNothing)
{
    test::Set("AesKey.Common", "key");
    {
        // Reads fail until the end of this block, so the F4 after it can load the key.
        const test::FailingReads failing("AesKey");
        Open("CDlgSetAESKey");
        EXPECT_EQ(Popup(), "Load Failed!");
        Keys("OK");
        EXPECT_FALSE(RowEdit("Common")->isEnabled()); // nothing can be typed that the reading would replace
    }
    const test::WriteCounter writes;
    Keys("F4"); // reads instead of saving
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Page(), "CDlgSetAESKey");
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_EQ(sim::Store().Get("AesKey.Common"), "key");
    EXPECT_TRUE(RowEdit("Common")->isEnabled());
}

// A key provisioned longer than the field allows is not cut short by a save that does not touch it.
TEST_F(AesKey, ALongerProvisionedKeyStaysWhole)
{
    // Twenty characters exceed the field's limit of 16, so writing back the field's own text could
    // lose four of them.
    const std::string provisioned(20, 'k');
    test::Set("AesKey.MacOriented", provisioned);
    Open("CDlgSetAESKey");
    Type("new");
    Keys("F4");
    EXPECT_EQ(sim::Store().Get("AesKey.Common"), "new");
    EXPECT_EQ(sim::Store().Get("AesKey.MacOriented"), provisioned);
}
