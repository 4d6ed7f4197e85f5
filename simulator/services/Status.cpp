#include "platform/Status.h"

#include "simulator/services/Accounts.h"

namespace {

// What the simulated network hands out to a phone without a static address.
const sim::Record<PhoneNetworkStatusData> LEASE("Lease", {{"Address", &PhoneNetworkStatusData::address},
                                                          {"Mask", &PhoneNetworkStatusData::mask},
                                                          {"Gateway", &PhoneNetworkStatusData::gateway},
                                                          {"PrimaryDns", &PhoneNetworkStatusData::primaryDns},
                                                          {"SecondaryDns", &PhoneNetworkStatusData::secondaryDns}});

const sim::Record<PhoneStatusData> DEVICE("Device", {{"Model", &PhoneStatusData::model},
                                                     {"Hardware", &PhoneStatusData::hardware},
                                                     {"Firmware", &PhoneStatusData::firmware},
                                                     {"ProductId", &PhoneStatusData::productId}});

const NS_SETTING::CNetworkController& Network()
{
    return *NS_SETTING::CNetworkController::GetInstance();
}

bool FillStatus(PhoneNetworkStatusData& status, int wanType, const NetworkWanStaticIpData& fixed, const char* network)
{
    if (wanType == WAN_STATIC)
        status = {wanType, fixed.address, fixed.mask, fixed.gateway, fixed.primaryDns, fixed.secondaryDns};
    else if (!LEASE.In(network).Read(status))
        return false;
    status.wanType = wanType;
    return true;
}

} // namespace

namespace NS_SETTING {

bool CStatusController::GetPhoneNetworkStatus(PhoneNetworkStatusData* out) const
{
    return Network().GetWanIPMode() == IP_MODE_IPV6 ? GetPhoneIPv6NetworkStatus(out) : GetPhoneIPv4NetworkStatus(out);
}

bool CStatusController::GetPhoneIPv4NetworkStatus(PhoneNetworkStatusData* out) const
{
    NetworkWanTypeData wan;
    NetworkWanStaticIpData fixed;
    return out && Network().GetWanTypeData(&wan) && Network().GetWanStaticData(&fixed) &&
           FillStatus(*out, wan.type, fixed, "Sim.IPv4");
}

bool CStatusController::GetPhoneIPv6NetworkStatus(PhoneNetworkStatusData* out) const
{
    NetworkWanTypeData wan;
    NetworkWanStaticIpData fixed;
    return out && Network().GetIPv6WanTypeData(&wan) && Network().GetWanStaticIPv6Data(&fixed) &&
           FillStatus(*out, wan.type == IPV6_WAN_STATIC ? WAN_STATIC : WAN_DHCP, fixed, "Sim.IPv6");
}

bool CStatusController::GetPhoneStatusData(PhoneStatusData* out) const
{
    if (!DEVICE.Read(out))
        return false;
    out->mac = netGetMACText(':', 0);
    return true;
}

bool CStatusController::GetPhoneAccountStatus(AccountStatusListData* out) const
{
    if (!out)
        return false;
    AccountStatusListData list;
    for (int id = 0; id < MAX_ACCOUNT_NUM; ++id) {
        if (AccountDetailData account; !sim::AccountRecord(id).Read(account))
            return false;
        list.accounts.push_back({sim::AccountName(id), acc_GetState(id), id});
    }
    *out = std::move(list);
    return true;
}

} // namespace NS_SETTING
