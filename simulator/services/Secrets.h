// Salted hashes for the secrets that are only ever checked, never read back: login passwords and the unlock PIN.
#pragma once

#include "simulator/services/SettingsFormat.h"

namespace sim {

constexpr char UNLOCK_PIN_KEY[] = "UnlockPIN";
constexpr char PASSWORD_KEY_PREFIX[] = "Password.";

// With a fresh salt.
std::string HashSecret(const std::string& secret);

// The reference is a hash or, for a factory default, the secret itself.
bool MatchesSecret(const std::string& secret, const std::string& reference);

// The reference itself when the secret matches it; otherwise a hash, with the reference's salt if it has one.
std::string EncodeSecret(const std::string& secret, const std::string& reference);

// Replaces every password and PIN that is still in the clear. An empty one stays empty: it means that none is set.
void HashClearSecrets(Settings& settings);

} // namespace sim
