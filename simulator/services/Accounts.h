// The account store, for the services that show accounts or keep something for each of them.
#pragma once

#include "platform/Account.h"
#include "simulator/services/Record.h"

namespace sim {

constexpr bool IsAccountId(int accountId)
{
    return accountId >= 0 && accountId < MAX_ACCOUNT_NUM;
}

// "Account1" for id 0: the group of that account's keys, for Record::In.
std::string AccountGroup(int accountId);

// The id named by an action whose page name ends in "account_N"; -1 when it names none of the slots.
int AccountIdOfAction(const std::string& action);

Record<AccountDetailData> AccountRecord(int accountId);

bool IsValidAccount(int accountId);

// What the phone calls the account: the first it has of label, display name and user name.
std::string AccountName(int accountId);

} // namespace sim
