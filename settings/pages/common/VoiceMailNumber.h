// Whether an account's voice mail can be called, or must be set up first.
#pragma once

// False also when the accounts' voice mail cannot be read, or the id has no entry.
bool HasVoiceMailNumber(int accountId);
