// The network settings beside the WAN port's addresses.
#include "platform/Network.h"
#include "simulator/services/Record.h"
#include "simulator/services/SettingsStore.h"

namespace {

constexpr char PC_PORT_MODE_KEY[] = "Network.PcPortMode";

const sim::Record<NetworkWanPppoeData> PPPOE("Network.PPPoE", {{"User", &NetworkWanPppoeData::user},
                                                               {"Password", &NetworkWanPppoeData::password}});
const sim::Record<NetworkVlanData> VLAN("Network.Vlan", {{"WanVid", &NetworkVlanData::wanVid},
                                                         {"PcVid", &NetworkVlanData::pcVid},
                                                         {"WanPriority", &NetworkVlanData::wanPriority},
                                                         {"PcPriority", &NetworkVlanData::pcPriority},
                                                         {"WanEnabled", &NetworkVlanData::wanEnabled},
                                                         {"PcEnabled", &NetworkVlanData::pcEnabled}});
const sim::Record<NetworkVpnData> VPN("Network.Vpn", {{"Active", &NetworkVpnData::active}});
const sim::Record<Network802Dot1xData> DOT1X("Network.Dot1x", {{"Identity", &Network802Dot1xData::identity},
                                                               {"Password", &Network802Dot1xData::password},
                                                               {"Mode", &Network802Dot1xData::mode}});
const sim::Record<NetworkRouterData> ROUTER("Network.Router", {{"Address", &NetworkRouterData::address},
                                                               {"Mask", &NetworkRouterData::mask},
                                                               {"DhcpServer", &NetworkRouterData::dhcpServer},
                                                               {"DhcpStart", &NetworkRouterData::dhcpStart},
                                                               {"DhcpEnd", &NetworkRouterData::dhcpEnd}});
const sim::Record<NetworkWebServerData> WEB_SERVER("Network.WebServer",
                                                   {{"Http", &NetworkWebServerData::http},
                                                    {"Https", &NetworkWebServerData::https},
                                                    {"HttpPort", &NetworkWebServerData::httpPort},
                                                    {"HttpsPort", &NetworkWebServerData::httpsPort}});

} // namespace

namespace NS_SETTING {

bool CNetworkController::GetWanPppoeData(NetworkWanPppoeData* out) const
{
    return PPPOE.Read(out);
}

bool CNetworkController::SetWanPppoeData(const NetworkWanPppoeData& data)
{
    return PPPOE.Write(data);
}

bool CNetworkController::GetVlanData(NetworkVlanData* out) const
{
    return VLAN.Read(out);
}

bool CNetworkController::SetVlanData(const NetworkVlanData& data)
{
    return VLAN.Write(data);
}

bool CNetworkController::GetVpnData(NetworkVpnData* out) const
{
    return VPN.Read(out);
}

bool CNetworkController::SetVpnData(const NetworkVpnData& data)
{
    return VPN.Write(data);
}

bool CNetworkController::Get802Dot1xData(Network802Dot1xData* out) const
{
    return DOT1X.Read(out);
}

bool CNetworkController::Set802Dot1xData(const Network802Dot1xData& data)
{
    return DOT1X.Write(data);
}

bool CNetworkController::GetRouterData(NetworkRouterData* out) const
{
    return ROUTER.Read(out);
}

bool CNetworkController::SetRouterData(const NetworkRouterData* data)
{
    return data && ROUTER.Write(*data);
}

bool CNetworkController::GetWebServerData(NetworkWebServerData* out) const
{
    return WEB_SERVER.Read(out);
}

bool CNetworkController::SetWebServerData(const NetworkWebServerData& data)
{
    return WEB_SERVER.Write(data);
}

bool CNetworkController::IsOpenVPNConfigExist() const
{
    return sim::Store().GetInt("Sim.VpnConfig") != 0;
}

int CNetworkController::GetPCPortMode() const
{
    return sim::Store().GetInt(PC_PORT_MODE_KEY);
}

bool CNetworkController::SetPCPortMode(int mode)
{
    return sim::Store().SetInt(PC_PORT_MODE_KEY, mode);
}

} // namespace NS_SETTING
