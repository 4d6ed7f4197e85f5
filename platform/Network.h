// The stored network settings. Nothing here applies a change: that takes a reboot. Texts are UTF-8.
#pragma once

#include "platform/Singleton.h"

#include <string>

enum IP_MODE : int { IP_MODE_IPV4 = 0, IP_MODE_IPV6 = 1, IP_MODE_BOTH = 2 };

// What the pages that serve either address family are opened with, as an int.
enum IP_FAMILY : int { FAMILY_IPV4 = 0, FAMILY_IPV6 = 1 };

enum WanType : int { WAN_UNKNOWN = -1, WAN_DHCP = 0, WAN_PPPOE = 1, WAN_STATIC = 2 };
enum IPv6WanType : int { IPV6_WAN_DHCP = 0, IPV6_WAN_STATIC = 1 };

struct NetworkWanTypeData
{
    int type = WAN_UNKNOWN; // a WanType or an IPv6WanType
};

struct NetworkWanStaticIpData
{
    std::string address;
    std::string mask; // for IPv6, the prefix length
    std::string gateway;
    std::string primaryDns;
    std::string secondaryDns;
};

// The phone's MAC address, with the separator between its bytes unless that is 0. Null or empty when none is known.
// The text is valid until the next call.
const char* netGetMACText(char separator, int port);

namespace NS_SETTING {

class CNetworkController : public Singleton<CNetworkController>
{
public:
    // An IP_MODE.
    int GetWanIPMode() const;
    [[nodiscard]] bool SetWanIPMode(int mode);

    [[nodiscard]] bool GetWanTypeData(NetworkWanTypeData* out) const;
    [[nodiscard]] bool SetWanTypeData(const NetworkWanTypeData& data);
    [[nodiscard]] bool GetIPv6WanTypeData(NetworkWanTypeData* out) const;
    [[nodiscard]] bool SetIPv6WanTypeData(const NetworkWanTypeData& data);

    [[nodiscard]] bool GetWanStaticData(NetworkWanStaticIpData* out) const;
    [[nodiscard]] bool SetWanStaticData(const NetworkWanStaticIpData& data);
    [[nodiscard]] bool GetWanStaticIPv6Data(NetworkWanStaticIpData* out) const;
    [[nodiscard]] bool SetWanStaticIPv6Data(const NetworkWanStaticIpData& data);
};

} // namespace NS_SETTING
