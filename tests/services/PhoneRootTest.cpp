/*
 * Checks how phone paths map onto the folder that holds the simulated phone's files, and how file
 * names match wildcard patterns. The restart test mounts the same root a second time; the wildcard
 * test runs a table of names, patterns and expected answers.
 */
#include "simulator/services/PhoneRoot.h"

#include "platform/FileSystem.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(PhoneRoot, NoPhonePathLeadsOutOfTheRoot)
{
    // Steps above the root stop there: "/tmp/../../config//a" leaves tmp, tries to climb once
    // more, and still ends at "/config/a", its doubled slash folded.
    for (const char* path : {"/config/a", "config/a", "/../config/a", "../../config/a", "/tmp/../../config//a"})
        EXPECT_EQ(MapPhonePath(path), sim::RootFolder() + "/config/a") << path;
}

TEST(PhoneRoot, ADeletedSampleWallpaperStaysAwayAfterARestart)
{
    QFile sample(MapPhonePath("/data/wallpaper/plum.png"));
    ASSERT_TRUE(sample.remove());
    // Mounting again must not copy the deleted sample back.
    ASSERT_TRUE(sim::MountRoot(sim::RootFolder()));
    EXPECT_FALSE(sample.exists());
}

TEST(PhoneRoot, FileNamesMatchWildcardsAsNameFiltersDo)
{
    // The whole name must match, and case does not count. "de.gui.lang" fails for its dots
    // instead: ".GUI." uses up both, leaving none for ".lang".
    const struct
    {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"a.png", "*.png", true},
        {"A.PNG", "*.png", true},
        {"a.png.bak", "*.png", false},
        {".png", "*.png", true},
        {"apng", "*.png", false},
        {"lang_de.txt", "lang*.txt", true},
        {"xlang.txt", "lang*.txt", false},
        {"de.GUI.x.lang", "*.GUI.*.lang", true},
        {"de.gui.lang", "*.GUI.*.lang", false},
        {"a.b.a.b", "*a.b", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"", "*", true},
        {"", "?", false},
        {"abc", "abc", true},
        {"abcd", "abc", false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(sim::MatchesWildcards(test.name, {test.pattern}), test.matches) << test.name << " " << test.pattern;
    EXPECT_TRUE(sim::MatchesWildcards("a.ini", {"*.xml", "*.ini"}));
    EXPECT_FALSE(sim::MatchesWildcards("a.ini", {}));
}
