// The shell's configuration store.
#pragma once

#include <string>

// A key that is not set reads as 0 or as the empty text.
int configParser_GetConfigInt(const std::string& key);
std::string configParser_GetConfigString(const std::string& key);

// True once the value is safely stored.
[[nodiscard]] bool configParser_SetConfigString(const std::string& key, const std::string& value);

// The key under which one account keeps its value of an account key such as "AccountUserName".
std::string configParser_GetAccountConfigName(const std::string& key, int accountId);
