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

struct NetworkWanPppoeData
{
    std::string user;
    std::string password;
};

struct NetworkVlanData
{
    int wanVid = 0;
    int pcVid = 0;
    int wanPriority = 0;
    int pcPriority = 0;
    bool wanEnabled = false;
    bool pcEnabled = false;
};

struct NetworkVpnData
{
    bool active = false;
};

enum Network802DotxModeType : int { DOT1X_UNKNOWN = -1, DOT1X_DISABLED, DOT1X_MD5, DOT1X_TLS, DOT1X_PEAP, DOT1X_TTLS };

struct Network802Dot1xData
{
    std::string identity;
    std::string password;
    Network802DotxModeType mode = DOT1X_UNKNOWN;
};

enum PC_PORT_MODE : int { PC_PORT_BRIDGE = 0, PC_PORT_ROUTER = 1 };

// The PC port while it works as a router.
struct NetworkRouterData
{
    std::string address;
    std::string mask;
    bool dhcpServer = true;
    std::string dhcpStart;
    std::string dhcpEnd;
};

struct NetworkWebServerData
{
    bool http = false;
    bool https = false;
    std::string httpPort;
    std::string httpsPort;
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
    // The same for a caller that says when it cannot be read: false, with the out-parameter untouched, then.
    [[nodiscard]] bool GetWanIPMode(int* mode) const;
    [[nodiscard]] bool SetWanIPMode(int mode);

    [[nodiscard]] bool GetWanTypeData(NetworkWanTypeData* out) const;
    [[nodiscard]] bool SetWanTypeData(const NetworkWanTypeData& data);
    [[nodiscard]] bool GetIPv6WanTypeData(NetworkWanTypeData* out) const;
    [[nodiscard]] bool SetIPv6WanTypeData(const NetworkWanTypeData& data);

    [[nodiscard]] bool GetWanStaticData(NetworkWanStaticIpData* out) const;
    [[nodiscard]] bool SetWanStaticData(const NetworkWanStaticIpData& data);
    [[nodiscard]] bool GetWanStaticIPv6Data(NetworkWanStaticIpData* out) const;
    [[nodiscard]] bool SetWanStaticIPv6Data(const NetworkWanStaticIpData& data);

    [[nodiscard]] bool GetWanPppoeData(NetworkWanPppoeData* out) const;
    [[nodiscard]] bool SetWanPppoeData(const NetworkWanPppoeData& data);
    [[nodiscard]] bool GetVlanData(NetworkVlanData* out) const;
    [[nodiscard]] bool SetVlanData(const NetworkVlanData& data);
    [[nodiscard]] bool GetVpnData(NetworkVpnData* out) const;
    [[nodiscard]] bool SetVpnData(const NetworkVpnData& data);
    [[nodiscard]] bool Get802Dot1xData(Network802Dot1xData* out) const;
    [[nodiscard]] bool Set802Dot1xData(const Network802Dot1xData& data);
    [[nodiscard]] bool GetRouterData(NetworkRouterData* out) const;
    [[nodiscard]] bool SetRouterData(const NetworkRouterData* data);
    [[nodiscard]] bool GetWebServerData(NetworkWebServerData* out) const;
    [[nodiscard]] bool SetWebServerData(const NetworkWebServerData& data);

    bool IsOpenVPNConfigExist() const;
    // A PC_PORT_MODE.
    int GetPCPortMode() const;
    [[nodiscard]] bool SetPCPortMode(int mode);
};

} // namespace NS_SETTING
