#include "simulator/services/Users.h"

#include "simulator/services/Record.h"
#include "simulator/services/Secrets.h"
#include "simulator/services/SettingsStore.h"

using sim::Store;

namespace {

constexpr char USER_MODE_KEY[] = "UserMode";
constexpr char RESTRICTED_MENU_PREFIX[] = "admin.";

struct User
{
    UserMode mode;
    const char* name;
    const char* displayNameKey;
};

constexpr User USERS[] = {
    {USER_MODE_USER, "user", "UserNameUser"},
    {USER_MODE_VAR, "var", "UserNameVar"},
    {USER_MODE_ADMIN, "admin", "UserNameAdmin"},
};

const User* FindUser(const std::string& name)
{
    for (const User& user : USERS) {
        if (name == user.name)
            return &user;
    }
    return nullptr;
}

} // namespace

// A mode that makes no sense gives the fewest rights.
UserMode Setting_GetUserMode()
{
    const User* user = FindUser(Store().Get(USER_MODE_KEY));
    return user ? user->mode : USER_MODE_USER;
}

bool Setting_GetUserMode(UserMode* mode)
{
    std::string name;
    if (!mode || !sim::ReadSetting(USER_MODE_KEY, &name))
        return false;
    const User* user = FindUser(name);
    *mode = user ? user->mode : USER_MODE_USER;
    return true;
}

bool Setting_SetUserMode(UserMode mode)
{
    const std::string name = Setting_GetUserNameByUserMode(mode);
    return !name.empty() && Store().Set(USER_MODE_KEY, name);
}

std::string Setting_GetUserNameByUserMode(UserMode mode)
{
    for (const User& user : USERS) {
        if (mode == user.mode)
            return user.name;
    }
    return {};
}

std::string Setting_GetUserDisplayName(const std::string& userName)
{
    const User* user = FindUser(userName);
    const std::string configured = user ? Store().Get(user->displayNameKey) : "";
    return configured.empty() ? userName : configured;
}

bool Setting_ShouldMenuShow(const std::string& key)
{
    return !sim::StartsWith(key, RESTRICTED_MENU_PREFIX) || Setting_GetUserMode() != USER_MODE_USER;
}

bool CommonUnits_IsPasswordMatched(const std::string& user, const std::string& password)
{
    const std::optional<std::string> reference = Store().Find(sim::PASSWORD_KEY_PREFIX + user);
    return reference && sim::MatchesSecret(password, *reference);
}

std::string CommonUnits_EncryptedText(const std::string& text, const std::string& reference)
{
    return sim::EncodeSecret(text, reference);
}

bool sim::SetUserPassword(const std::string& user, const std::string& password)
{
    return FindUser(user) && Store().Set(PASSWORD_KEY_PREFIX + user, HashSecret(password));
}
