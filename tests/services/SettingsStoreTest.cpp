/*
 * Checks the settings store from its text format up to the file on disk: parsing, values laid over
 * the defaults, refused and grouped writes, a full disk, damaged files and a read-only folder.
 * Tests change values through Store() or the configParser functions and compare what is read back
 * with the text of the file, as the two may differ while a group is open. Reload() plays the
 * restart: it drops what is only held in memory. Simulated failures last as long as their object's
 * scope, after which the same store has to work again.
 */
#include "platform/Config.h"
#include "platform/FileSystem.h"
#include "tests/support/Services.h"

#include <QDir>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;
using sim::Settings;
using sim::Store;
using SettingsStoreTest = test::ServiceTest;

void ReplaceSettingsFile(const QByteArray& text)
{
    QFile file(MapPhonePath(sim::SETTINGS_FILE));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    Store().Reload();
}

TEST(SettingsFormatTest, ReadsHandWrittenFilesAndRefusesDamagedOnes)
{
    // The last A wins. Only the first "=" splits a line, so " x=#y " keeps its spaces, its second
    // "=" and its "#", which marks a comment only at the start of a line.
    EXPECT_EQ(sim::ParseSettings("# note\r\n\n  \nA=1\r\nB= x=#y \nA=2\nC="),
              (Settings{{"A", "2"}, {"B", " x=#y "}, {"C", ""}}));
    // One flaw each: no "=", no key, a lone backslash, an unknown escape, zero bytes, a control
    // character in the key. The s suffix keeps the zero bytes, at which a plain C string would
    // end.
    for (const std::string& text : {"A=1\nB"s, "=1"s, "A=\\"s, "A=\\q"s, "A=1\0\0"s, "\x01=1"s})
        EXPECT_EQ(sim::ParseSettings(text), std::nullopt) << text;
}

TEST(SettingsFormatTest, WhateverParsesSurvivesARoundTrip)
{
    // "=" and the backslash appear twice, so they are drawn twice as often and more of the short
    // texts hold a key or an escape. The fixed seed below makes each run try the same texts.
    const std::string alphabet = "ab==\\\\nr0\n\r #\xff";
    std::mt19937 random(1);
    int parsed = 0;
    for (int run = 0; run < 5000; ++run) {
        std::string text(random() % 12, ' ');
        std::generate(text.begin(), text.end(), [&] { return alphabet[random() % alphabet.size()]; });
        if (const auto settings = sim::ParseSettings(text); settings && !settings->empty()) {
            ++parsed;
            ASSERT_EQ(sim::ParseSettings(sim::FormatSettings(*settings)), settings) << text;
        }
    }
    // Without this a parser that refused everything would pass, as the check in the loop would
    // never run.
    EXPECT_GT(parsed, 100);
}

TEST_F(SettingsStoreTest, ValuesOverlayTheDefaultsUntilAFactoryReset)
{
    // Holds what could break a line-based file: outer spaces, a backslash before an n, a real line
    // break, a carriage return and a zero byte. Stored unescaped, its second line would become a
    // setting of its own, which the check of UserMode below would notice.
    const std::string awkward = " Zoë\\n\nUserMode=user\r\0 "s;
    ASSERT_TRUE(configParser_SetConfigString("Account1.Label", awkward));
    ASSERT_TRUE(configParser_SetConfigString("Account2.Label", ""));
    Store().Reload();
    EXPECT_EQ(configParser_GetConfigString("Account1.Label"), awkward);
    EXPECT_EQ(configParser_GetConfigString("Account2.Label"), "");
    EXPECT_EQ(configParser_GetConfigString("UserMode"), "admin");
    // Only the owner may read or write the file. Qt reports the rights of the current user as
    // well, hence the two User flags.
    EXPECT_EQ(QFile::permissions(MapPhonePath(sim::SETTINGS_FILE)),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    ASSERT_TRUE(Store().ResetToDefaults());
    EXPECT_EQ(configParser_GetConfigString("Account1.Label"), "Reception");
}

TEST_F(SettingsStoreTest, OnlyWholeNumbersReadAsNumbers)
{
    // A number with a tail is not cut to its digits, so "12x" gives 0 and not 12. 99999999999 does
    // not fit into an int and gives 0 too, not a wrapped value.
    for (const auto& [text, number] : {std::pair{"-12", -12}, {"12x", 0}, {"", 0}, {"99999999999", 0}}) {
        test::Set("Number", text);
        EXPECT_EQ(configParser_GetConfigInt("Number"), number) << text;
    }
}

TEST_F(SettingsStoreTest, OneRefusedKeyRefusesTheWholeWrite)
{
    const test::WriteCounter writes;
    const test::FailingWrites failing("Broken");
    // Each bad key travels with the good key A, which must not be stored either. "B=1", "B\nC" and
    // "#B" could not be read back from the file as the same key: they would split early, break the
    // line or turn into a comment.
    for (const char* key : {"Broken.Key", "", "B=1", "B\nC", "#B"})
        EXPECT_FALSE(Store().SetAll({{"A", "1"}, {key, "2"}})) << key;
    EXPECT_EQ(Store().Find("A"), std::nullopt);
    EXPECT_TRUE(Store().SetAll({{"A", "1"}, {"B", "2"}}));
    EXPECT_EQ(writes.Count(), 1);
}

// Writes in a group are read back at once, and reach the file in one replacement at its commit, or never.
TEST_F(SettingsStoreTest, AGroupOfWritesIsStoredWholeOrNotAtAll)
{
    test::Set("A", "old");
    const std::string before = test::SettingsFileText();
    const test::WriteCounter writes;
    const auto group = [](bool failing, bool inner, bool commit) {
        // This is the group, and it hides the counter of the same name outside the lambda. If
        // commit is false, Commit is not even called, and the group ends with its scope.
        CConfigWriteGroup writes;
        EXPECT_TRUE(configParser_SetConfigString("A", "new"));
        EXPECT_EQ(configParser_GetConfigString("A"), "new");
        if (failing) {
            const test::FailingWrites fails("C");
            EXPECT_FALSE(configParser_SetConfigString("C", "1"));
        }
        if (inner) {
            // Ends without a commit, which makes the Commit of the group around it fail as well.
            CConfigWriteGroup dropped;
            EXPECT_TRUE(configParser_SetConfigString("B", "1"));
        }
        return commit && writes.Commit();
    };
    // The three ways to lose a group: a refused write inside it, an inner group that was dropped,
    // and no commit at all. After each, A is "old" again and the file is unchanged to the byte.
    for (const auto& [failing, inner, commit] :
         {std::tuple(true, false, true), {false, true, true}, {false, false, false}}) {
        SCOPED_TRACE(testing::Message() << failing << inner << commit);
        EXPECT_FALSE(group(failing, inner, commit));
        EXPECT_EQ(configParser_GetConfigString("A"), "old");
        EXPECT_EQ(Store().Find("B"), std::nullopt);
        EXPECT_EQ(test::SettingsFileText(), before);
    }
    EXPECT_EQ(writes.Count(), 0);

    {
        CConfigWriteGroup outer;
        ASSERT_TRUE(configParser_SetConfigString("A", "new"));
        {
            CConfigWriteGroup inner;
            ASSERT_TRUE(configParser_SetConfigString("B", "1"));
            EXPECT_TRUE(inner.Commit());
        }
        // The inner commit succeeded but only handed its write on; the file is replaced once, by
        // the outermost group.
        EXPECT_EQ(writes.Count(), 0);
        EXPECT_TRUE(outer.Commit());
        // The first commit ended the group, so there is nothing left for a second one to store.
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(writes.Count(), 1);
    Store().Reload();
    EXPECT_EQ(configParser_GetConfigString("A"), "new");
    EXPECT_EQ(configParser_GetConfigString("B"), "1");

    // A restart forgets what was held, and the group can no longer store it.
    CConfigWriteGroup cut;
    ASSERT_TRUE(configParser_SetConfigString("A", "newer"));
    Store().Reload();
    EXPECT_EQ(configParser_GetConfigString("A"), "new");
    EXPECT_FALSE(cut.Commit());
    EXPECT_EQ(configParser_GetConfigString("A"), "new");
}

// A box inside a group: what the group held is stored as the box opens, the rest of the phone writes straight while it
// waits, and the group then goes on; one whose write failed drops all and refuses the rest of its save.
TEST_F(SettingsStoreTest, AGroupSettlesWhileABoxWaitsAndStaysFailedOnceAWriteFailed)
{
    {
        CConfigWriteGroup save;
        ASSERT_TRUE(configParser_SetConfigString("A", "1"));
        {
            const CConfigWriteGroupPause box;
            EXPECT_NE(test::SettingsFileText().find("A=1\n"), std::string::npos);
            ASSERT_TRUE(configParser_SetConfigString("Elsewhere", "1"));
            EXPECT_NE(test::SettingsFileText().find("Elsewhere=1\n"), std::string::npos);
        }
        ASSERT_TRUE(configParser_SetConfigString("B", "1"));
        // With the box gone the group holds its writes again, so B is not in the file until the
        // commit.
        EXPECT_EQ(test::SettingsFileText().find("B=1"), std::string::npos);
        EXPECT_TRUE(save.Commit());
    }
    EXPECT_NE(test::SettingsFileText().find("B=1\n"), std::string::npos);

    {
        CConfigWriteGroup save;
        ASSERT_TRUE(configParser_SetConfigString("C", "1"));
        {
            // The failure ends with this block. That E is refused further down is therefore the
            // group remembering the failure, not a simulated fault.
            const test::FailingWrites fails("D");
            EXPECT_FALSE(configParser_SetConfigString("D", "1"));
        }
        EXPECT_TRUE(save.HasFailed());
        {
            const CConfigWriteGroupPause box;
            // Written straight to the file while the group is paused, so it survives the failure
            // of the group, as the check after the block shows.
            EXPECT_TRUE(configParser_SetConfigString("Elsewhere", "2"));
        }
        EXPECT_FALSE(configParser_SetConfigString("E", "1"));
        EXPECT_FALSE(save.Commit());
    }
    EXPECT_EQ(Store().Get("Elsewhere"), "2");
    for (const char* key : {"C", "D", "E"})
        EXPECT_EQ(Store().Find(key), std::nullopt) << key;
}

TEST_F(SettingsStoreTest, AFullDiskLosesNothing)
{
    test::Set("Kept", "old");
    const std::string before = test::SettingsFileText();
    const QStringList files = QDir(MapPhonePath("/config")).entryList();
    const test::LogCapture log;

    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lets files grow to 4 bytes only, so that writing the settings fails midway. Only the soft
    // limit changes: a process without privileges could not raise the hard one again.
    const rlimit full = {4, usual.rlim_max};
    // Going over the limit raises this signal, which ends the process by default. Ignored, it lets
    // the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool stored = Store().Set("Kept", "new");
    // Lifted before the checks, since the limit holds for every file this process writes, a test
    // report included.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(stored);
    EXPECT_EQ(Store().Get("Kept"), "old");
    EXPECT_EQ(test::SettingsFileText(), before);
    // The same names as before: the failed write leaves no half-written file behind.
    EXPECT_EQ(QDir(MapPhonePath("/config")).entryList(), files);
    EXPECT_TRUE(log.Contains("Cannot write"));
}

TEST_F(SettingsStoreTest, EveryDamagedFileIsKeptAsideAndReported)
{
    const test::LogCapture log;
    const QByteArrayList damaged = {"Account1.Label=hunter2\nrubbish", "more rubbish"};
    for (const QByteArray& text : damaged) {
        ReplaceSettingsFile(text);
        // Nothing is taken from a damaged file, not even its intact first line, so the default
        // shows.
        EXPECT_EQ(Store().Get("Account1.Label"), "Reception");
        test::Set("Fresh", 1);
    }

    QByteArrayList kept;
    for (const QFileInfo& entry : QDir(MapPhonePath("/config")).entryInfoList({"*damaged*"})) {
        QFile file(entry.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        kept += file.readAll();
        // A copy left in the folder would occupy a number, and the read-only test below counts on
        // damaged-1.
        file.remove();
    }
    EXPECT_EQ(kept, damaged);
    EXPECT_TRUE(log.Contains("settings.ini.damaged-2"));
    // The report names the file but must not quote it, as a damaged line may hold a password.
    EXPECT_FALSE(log.Contains("hunter2"));
}

TEST_F(SettingsStoreTest, AReadOnlyRootRefusesWritesAndItsDamagedFileIsNotWrittenOverLater)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "Permissions do not hold back the superuser";

    const test::LogCapture log;
    const QString folder = MapPhonePath("/config");
    const QFile::Permissions usual = QFile::permissions(folder);
    // Without write permission on the folder, no file in it can be created, renamed or removed, so
    // a new settings file cannot take the place of the old one.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(Store().Set("A", "1"));
    EXPECT_FALSE(Store().ResetToDefaults());
    ReplaceSettingsFile("rubbish");
    EXPECT_FALSE(Store().Set("A", "1"));
    EXPECT_EQ(Store().Get("Account1.Label"), "Reception");
    // Has to be reached whatever happened above, which is why the checks there are EXPECTs: an
    // ASSERT would leave the test with the folder still read-only.
    QFile::setPermissions(folder, usual);

    // The first write that can succeed must set the damaged file aside before it stores A; the
    // removal below proves that the copy exists.
    EXPECT_TRUE(Store().Set("A", "1"));
    EXPECT_TRUE(QFile::remove(folder + "/settings.ini.damaged-1"));
}

// The areas' files are merged, so a key in two of them would silently lose one of its values.
TEST(DefaultsTest, EveryFileParsesAndNoKeyIsInTwo)
{
    Settings all;
    for (const QFileInfo& entry : QDir(MapPhonePath("/phone/factory/defaults")).entryInfoList({"*.ini"})) {
        QFile file(entry.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::optional<Settings> settings = sim::ParseSettings(file.readAll().toStdString());
        ASSERT_TRUE(settings) << qPrintable(entry.fileName());
        // merge moves over only the keys that all does not have yet. A key from an earlier file
        // stays behind in settings, so the next check fails and prints it.
        all.merge(*settings);
        EXPECT_EQ(*settings, Settings()) << qPrintable(entry.fileName());
    }
    // Also shows that the folder was found: with no files the loop would check nothing.
    EXPECT_EQ(all[sim::REPLY_DELAY], "300");
}

} // namespace
