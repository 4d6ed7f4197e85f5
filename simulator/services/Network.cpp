#include "platform/Network.h"

#include "simulator/services/Record.h"
#include "simulator/services/SettingsStore.h"

#include <QByteArray>

namespace {

constexpr char IP_MODE_KEY[] = "Network.IPMode";
constexpr char MAC_KEY[] = "Device.MAC";

const sim::Record<NetworkWanTypeData> WAN_TYPE("", {{"Type", &NetworkWanTypeData::type}});
const sim::Record<NetworkWanStaticIpData> STATIC_IP("Static",
                                                    {{"Address", &NetworkWanStaticIpData::address},
                                                     {"Mask", &NetworkWanStaticIpData::mask},
                                                     {"Gateway", &NetworkWanStaticIpData::gateway},
                                                     {"PrimaryDns", &NetworkWanStaticIpData::primaryDns},
                                                     {"SecondaryDns", &NetworkWanStaticIpData::secondaryDns}});
constexpr char IPV4[] = "Network.IPv4";
constexpr char IPV6[] = "Network.IPv6";

} // namespace

const char* netGetMACText(char separator, int /*port*/)
{
    static QByteArray text;
    text = QByteArray::fromHex(QByteArray::fromStdString(sim::Store().Get(MAC_KEY))).toHex(separator).toUpper();
    return text.constData();
}

namespace NS_SETTING {

int CNetworkController::GetWanIPMode() const
{
    return sim::Store().GetInt(IP_MODE_KEY);
}

bool CNetworkController::GetWanIPMode(int* mode) const
{
    return sim::ReadSetting(IP_MODE_KEY, mode);
}

bool CNetworkController::SetWanIPMode(int mode)
{
    return sim::Store().SetInt(IP_MODE_KEY, mode);
}

bool CNetworkController::GetWanTypeData(NetworkWanTypeData* out) const
{
    return WAN_TYPE.In(IPV4).Read(out);
}

bool CNetworkController::SetWanTypeData(const NetworkWanTypeData& data)
{
    return WAN_TYPE.In(IPV4).Write(data);
}

bool CNetworkController::GetIPv6WanTypeData(NetworkWanTypeData* out) const
{
    return WAN_TYPE.In(IPV6).Read(out);
}

bool CNetworkController::SetIPv6WanTypeData(const NetworkWanTypeData& data)
{
    return WAN_TYPE.In(IPV6).Write(data);
}

bool CNetworkController::GetWanStaticData(NetworkWanStaticIpData* out) const
{
    return STATIC_IP.In(IPV4).Read(out);
}

bool CNetworkController::SetWanStaticData(const NetworkWanStaticIpData& data)
{
    return STATIC_IP.In(IPV4).Write(data);
}

bool CNetworkController::GetWanStaticIPv6Data(NetworkWanStaticIpData* out) const
{
    return STATIC_IP.In(IPV6).Read(out);
}

bool CNetworkController::SetWanStaticIPv6Data(const NetworkWanStaticIpData& data)
{
    return STATIC_IP.In(IPV6).Write(data);
}

} // namespace NS_SETTING
