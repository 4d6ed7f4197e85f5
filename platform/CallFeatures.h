// The controllers of the call features. Texts are UTF-8.
#pragma once

#include "platform/Singleton.h"

#include <list>
#include <string>

struct CallWaitingData
{
    bool enabled = false;
    bool playTone = false;
    std::string onCode;
    std::string offCode;
};

// An account as a choice of accounts lists it.
struct AccountData
{
    std::string accountName; // as the phone shows it
    int accountId = -1;
};

using AccountItemListData = std::list<AccountData>;

namespace NS_SETTING {

class CCallWaitingController : public Singleton<CCallWaitingController>
{
public:
    [[nodiscard]] bool GetCallWaitingData(CallWaitingData* out) const;
    [[nodiscard]] bool SetCallWaitingData(const CallWaitingData& data);
};

class CAdvancedCallFeatureController : public Singleton<CAdvancedCallFeatureController>
{
public:
    // The valid accounts, in the order of their ids.
    [[nodiscard]] bool GetValidAccountList(AccountItemListData* out) const;
    // The account used when the user picks none.
    int GetDefaultAccountID() const;
    // False for an account that is not valid, or when the choice cannot be stored.
    [[nodiscard]] bool SetDefaultAccount(int accountId);
};

} // namespace NS_SETTING
