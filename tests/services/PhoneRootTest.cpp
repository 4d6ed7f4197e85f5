#include "simulator/services/PhoneRoot.h"

#include "platform/FileSystem.h"

#include <gtest/gtest.h>

TEST(PhoneRoot, NoPhonePathLeadsOutOfTheRoot)
{
    for (const char* path : {"/config/a", "config/a", "/../config/a", "../../config/a", "/tmp/../../config//a"})
        EXPECT_EQ(MapPhonePath(path), sim::RootFolder() + "/config/a") << path;
}
