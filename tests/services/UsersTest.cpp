/*
 * Checks user modes, passwords, the unlock PIN and the keypad lock through the functions the phone
 * calls for them. Passwords and PINs go into the settings store and come back only as hashes, so
 * the tests never compare plain text: they ask whether a typed text matches, and search the
 * settings file to see that the plain one is absent.
 */
#include "simulator/services/Users.h"
#include "platform/Config.h"
#include "simulator/services/KeyGuard.h"
#include "tests/support/Services.h"

namespace {

using UsersTest = test::ServiceTest;

bool IsPin(const std::string& typed)
{
    // The stored text serves as the second argument because it carries the salt: only with the
    // same salt does the same PIN give the same text again.
    return CommonUnits_EncryptedText(typed, keyGuard_GetUnlockPIN()) == keyGuard_GetUnlockPIN();
}

TEST_F(UsersTest, OnlyThePlainUserLosesTheAdministrationEntries)
{
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_ADMIN);
    for (const UserMode mode : {USER_MODE_USER, USER_MODE_VAR, USER_MODE_ADMIN}) {
        ASSERT_TRUE(Setting_SetUserMode(mode));
        EXPECT_EQ(Setting_ShouldMenuShow("admin.network"), mode != USER_MODE_USER);
        EXPECT_TRUE(Setting_ShouldMenuShow("features"));
    }
    // A mode that is not known counts as the plain user, the one with the fewest rights.
    test::Set("UserMode", "root");
    EXPECT_EQ(Setting_GetUserMode(), USER_MODE_USER);
}

TEST_F(UsersTest, ARenamedUserKeepsTheirPassword)
{
    test::Set("UserNameVar", "Dealer");
    // The name the password belongs to stays the same; only the display name becomes "Dealer".
    const std::string name = Setting_GetUserNameByUserMode(USER_MODE_VAR);
    EXPECT_EQ(Setting_GetUserDisplayName(name), "Dealer");
    EXPECT_TRUE(CommonUnits_IsPasswordMatched(name, "var"));
    // "va" and "varx" would pass if only the common beginning were compared.
    for (const char* wrong : {"", "va", "varx", "admin"})
        EXPECT_FALSE(CommonUnits_IsPasswordMatched(name, wrong)) << wrong;
    EXPECT_FALSE(CommonUnits_IsPasswordMatched("nobody", ""));
    EXPECT_FALSE(sim::SetUserPassword("nobody", "x"));
}

TEST_F(UsersTest, SecretsReachTheFileOnlyAsSaltedHashes)
{
    ASSERT_TRUE(sim::SetUserPassword("admin", "hunter2"));
    // The general setter must hash these keys as well, not just SetUserPassword.
    for (const char* key : {"Password.user", "UnlockPIN"})
        ASSERT_TRUE(configParser_SetConfigString(key, "hunter2"));
    sim::Store().Reload();

    EXPECT_EQ(test::SettingsFileText().find("hunter2"), std::string::npos);
    const std::string hash = configParser_GetConfigString("Password.admin");
    // Both users have the same password, yet their salts make the hashes differ.
    EXPECT_NE(hash, configParser_GetConfigString("Password.user"));
    EXPECT_TRUE(CommonUnits_IsPasswordMatched("admin", "hunter2"));
    EXPECT_TRUE(CommonUnits_IsPasswordMatched("user", "hunter2"));
    EXPECT_TRUE(IsPin("hunter2"));
    EXPECT_FALSE(CommonUnits_IsPasswordMatched("admin", "admin"));
    // The hash copied from the file does not work as a password.
    EXPECT_FALSE(CommonUnits_IsPasswordMatched("admin", hash));
}

TEST_F(UsersTest, ThePinCanBeChangedFromTheInitialOneFromAHashedOneAndFromNone)
{
    const auto change = [](const std::string& current, const std::string& next) {
        EXPECT_TRUE(IsPin(current));
        EXPECT_FALSE(IsPin(next));
        // The new PIN is hashed with the salt of the current one and arrives here already hashed.
        // Hashed a second time on its way into the store, it would no longer match.
        test::Set("UnlockPIN", CommonUnits_EncryptedText(next, keyGuard_GetUnlockPIN()));
        EXPECT_TRUE(IsPin(next));
        EXPECT_FALSE(IsPin(current));
    };
    change("123", "4711");
    // Starts from the hash the first change stored, whereas "123" came from the defaults.
    change("4711", "0815");
    test::Set("UnlockPIN", "");
    change("", "42");
}

TEST_F(UsersTest, TheKeypadStaysLockedOverARestartUntilTheLockIsDisabled)
{
    ASSERT_TRUE(keyGuard_Enable(true) && keyGuard_SetKeyGuardType(KEY_GUARD_MENU_KEY) && sim::SetKeypadLocked(true));
    sim::Store().Reload();
    EXPECT_TRUE(keyGuard_IsEnable() && keyGuard_IsLock());
    EXPECT_EQ(keyGuard_GetKeyGuardType(), KEY_GUARD_MENU_KEY);
    // Switching the guard off releases the lock too, without a separate call to unlock.
    ASSERT_TRUE(keyGuard_Enable(false));
    EXPECT_FALSE(keyGuard_IsEnable() || keyGuard_IsLock());
}

} // namespace
