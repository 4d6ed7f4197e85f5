// Snapshots of what the phone is and how it is connected. Texts are UTF-8.
#pragma once

#include "platform/Account.h"
#include "platform/Network.h"

#include <list>

// The WAN port's addresses in one address family.
struct PhoneNetworkStatusData
{
    int wanType = WAN_UNKNOWN; // a WanType, also for IPv6
    std::string address;
    std::string mask;
    std::string gateway;
    std::string primaryDns;
    std::string secondaryDns;
};

struct PhoneStatusData
{
    std::string model;
    std::string hardware;
    std::string firmware;
    std::string productId;
    std::string mac;
};

struct AccountStatusData
{
    std::string label;
    int state = ACCOUNT_UNKNOWN;
    int accountId = 0;
};

struct AccountStatusListData
{
    std::list<AccountStatusData> accounts; // in any order
};

namespace NS_SETTING {

class CStatusController : public Singleton<CStatusController>
{
public:
    // The status of IPv4, or of IPv6 when that is the only family in use.
    [[nodiscard]] bool GetPhoneNetworkStatus(PhoneNetworkStatusData* out) const;
    [[nodiscard]] bool GetPhoneIPv4NetworkStatus(PhoneNetworkStatusData* out) const;
    [[nodiscard]] bool GetPhoneIPv6NetworkStatus(PhoneNetworkStatusData* out) const;
    [[nodiscard]] bool GetPhoneStatusData(PhoneStatusData* out) const;
    [[nodiscard]] bool GetPhoneAccountStatus(AccountStatusListData* out) const;
};

} // namespace NS_SETTING
