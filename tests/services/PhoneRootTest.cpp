#include "simulator/services/PhoneRoot.h"

#include "platform/FileSystem.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(PhoneRoot, NoPhonePathLeadsOutOfTheRoot)
{
    for (const char* path : {"/config/a", "config/a", "/../config/a", "../../config/a", "/tmp/../../config//a"})
        EXPECT_EQ(MapPhonePath(path), sim::RootFolder() + "/config/a") << path;
}

TEST(PhoneRoot, ADeletedSampleWallpaperStaysAwayAfterARestart)
{
    QFile sample(MapPhonePath("/data/wallpaper/plum.png"));
    ASSERT_TRUE(sample.remove());
    ASSERT_TRUE(sim::MountRoot(sim::RootFolder()));
    EXPECT_FALSE(sample.exists());
}
