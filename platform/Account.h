// The phone's SIP accounts. Ids count from 0; the user, the menus and the settings count from 1. Texts are UTF-8.
#pragma once

#include "platform/Singleton.h"

#include <array>
#include <list>
#include <string>
#include <utility>

constexpr int MAX_ACCOUNT_NUM = 16;

enum ACCOUNT_STATE : int {
    ACCOUNT_UNKNOWN = -1,
    ACCOUNT_DISABLED = 0,
    ACCOUNT_REGISTERING = 1,
    ACCOUNT_REGISTERED = 2,
    ACCOUNT_REGISTER_FAILED = 3,
    ACCOUNT_UNREGISTERED = 4,
    ACCOUNT_SYSTEM_DEFAULT = 5,
    ACCOUNT_NONEXISTENT = 6,
    ACCOUNT_UNREGISTERING = 8,
    ACCOUNT_EXITED = 9,
};

ACCOUNT_STATE acc_GetState(int accountId);

struct AccountDetailData
{
    std::string label;
    std::string displayName;
    std::string registerName;
    std::string userName;
    std::string password;
    std::string outboundProxy;
    std::string sipServer1;
    std::string sipServer2;
    std::string stunServer;
    bool reserved = false; // the phone's own; the account page carries it through unchanged
    bool active = false;
    bool outboundEnabled = false;
    bool stunEnabled = false;
};

// An account as it was when the manager was asked for it.
class CAccount
{
public:
    CAccount() = default;
    CAccount(int id, AccountDetailData detail) : m_id(id), m_detail(std::move(detail)) {}

    int GetAccountId() const { return m_id; }
    std::string GetLabel() const { return m_detail.label; }
    std::string GetDisplayName() const { return m_detail.displayName; }
    std::string GetRegisterName() const { return m_detail.registerName; }
    std::string GetServerName() const
    {
        return m_detail.sipServer1.empty() ? m_detail.sipServer2 : m_detail.sipServer1;
    }

private:
    int m_id = -1;
    AccountDetailData m_detail;
};

// An account is valid when it is active and has a user name and a server.
class CAccountManager : public Singleton<CAccountManager>
{
public:
    // Replaces the list's contents, in the order of the ids.
    void GetValidAccountList(std::list<CAccount>& accounts) const;
    int GetAccountNum(bool validOnly) const;

    // Null for an id outside the slots.
    const CAccount* GetAccountByAccountId(int accountId);

    // The chosen account while it is valid, else the first valid one, else 0.
    int GetDefaultAccountID() const;
    // False for an account that is not valid, or when the choice cannot be stored.
    bool SetDefaultAccount(int accountId);

    // The account that last received voice mail; negative when none has.
    int GetLastVMailAccountId() const;

private:
    std::array<CAccount, MAX_ACCOUNT_NUM> m_slots;
};

namespace NS_SETTING {

// The action is the one that opened the account's page, such as "OpenSubPage(account_1)".
class CAccountController : public Singleton<CAccountController>
{
public:
    [[nodiscard]] bool GetAccountByClickAction(AccountDetailData* out, const std::string& action) const;
    [[nodiscard]] bool SetAccountByClickAction(const std::string& action, const AccountDetailData& data);
};

} // namespace NS_SETTING
