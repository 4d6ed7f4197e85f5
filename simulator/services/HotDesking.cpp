// Hot desking takes the phone's default account over: its record is that account's identity, and saving it registers
// the account anew with what the user typed.

#include "platform/HotDesking.h"

#include "platform/Config.h"
#include "simulator/services/Accounts.h"

namespace {

sim::Record<AccountDetailData> DefaultAccount()
{
    return sim::AccountRecord(CAccountManager::GetInstance()->GetDefaultAccountID());
}

} // namespace

bool hotDesking_IsLogonWizard()
{
    return configParser_GetConfigInt("Sim.LogonWizard") != 0;
}

bool HotDesk_Data(HotDeskBaseData& data)
{
    AccountDetailData account;
    if (!DefaultAccount().Read(account))
        return false;
    data = {account.registerName, account.userName,   account.password,       account.outboundProxy,
            account.sipServer1,   account.sipServer2, account.outboundEnabled};
    return true;
}

bool HotDesk_Save(const HotDeskBaseData& data)
{
    AccountDetailData account;
    if (!DefaultAccount().Read(account))
        return false;
    account.active = true;
    account.registerName = data.registerName;
    account.userName = data.userName;
    account.password = data.password;
    account.outboundProxy = data.outboundProxy;
    account.sipServer1 = data.sipServer1;
    account.sipServer2 = data.sipServer2;
    account.outboundEnabled = data.outboundEnabled;
    return DefaultAccount().Write(account);
}
