/*
 * Keeps the phone's accounts in the settings store and answers questions about them. Account ids
 * start at 0, while the numbers in keys, in actions and in the stored default start at 1;
 * IdOfAccountNumber and AccountGroup convert between them. The account manager and the setting
 * controllers read through AccountRecord, so they share one stored state.
 */
#include "simulator/services/Accounts.h"

#include "platform/CallFeatures.h"
#include "platform/Config.h"
#include "simulator/services/SettingsFormat.h"
#include "simulator/services/SettingsStore.h"

using sim::Store;

namespace {

constexpr char DEFAULT_ACCOUNT[] = "DefaultAccount";
constexpr char LAST_VOICE_MAIL_ACCOUNT[] = "Sim.LastVoiceMailAccount";

// Ties each key to its field once for all accounts. AccountRecord puts the table in an account's
// group, so "Label" is read from "Account1.Label" for account 0.
const sim::Record<AccountDetailData> ACCOUNT("", {{"Active", &AccountDetailData::active},
                                                  {"Label", &AccountDetailData::label},
                                                  {"DisplayName", &AccountDetailData::displayName},
                                                  {"RegisterName", &AccountDetailData::registerName},
                                                  {"UserName", &AccountDetailData::userName},
                                                  {"Password", &AccountDetailData::password},
                                                  {"SipServer1", &AccountDetailData::sipServer1},
                                                  {"SipServer2", &AccountDetailData::sipServer2},
                                                  {"OutboundEnabled", &AccountDetailData::outboundEnabled},
                                                  {"OutboundProxy", &AccountDetailData::outboundProxy},
                                                  {"StunEnabled", &AccountDetailData::stunEnabled},
                                                  {"StunServer", &AccountDetailData::stunServer},
                                                  {"Reserved", &AccountDetailData::reserved}});

int IdOfAccountNumber(int number)
{
    // Number 1 gives id 0. Zero, negative numbers and those above MAX_ACCOUNT_NUM give -1, which
    // callers treat as no account.
    return number >= 1 && number <= MAX_ACCOUNT_NUM ? number - 1 : -1;
}

bool IsValid(const AccountDetailData& account)
{
    // Either server will do, but an account that is switched off or lacks a user name is not
    // valid.
    return account.active && !account.userName.empty() && !(account.sipServer1.empty() && account.sipServer2.empty());
}

std::string NameOf(const AccountDetailData& account)
{
    // The label comes first, then the display name, then the user name: an account with just the
    // user name "100" is called "100".
    if (!account.label.empty())
        return account.label;
    return account.displayName.empty() ? account.userName : account.displayName;
}

} // namespace

std::string sim::AccountGroup(int accountId)
{
    // Adding in long long keeps the largest int from overflowing.
    return "Account" + std::to_string(accountId + 1LL);
}

int sim::AccountIdOfAction(const std::string& action)
{
    // The number that ends the action after "account_", before a closing bracket if there is one.
    std::string_view rest = action;
    if (!rest.empty() && rest.back() == ')')
        rest.remove_suffix(1);
    // Index of the first digit of the number at the end. For "OpenSubPage(account_1)" the bracket
    // is gone, the digits start at 20, and the 8 characters before them are "account_", so the id
    // is 0. If there is nothing but digits, npos + 1 wraps to 0, and the length test below returns
    // -1.
    const size_t digits = rest.find_last_not_of("0123456789") + 1;
    constexpr std::string_view PREFIX = "account_";
    if (digits == rest.size() || digits < PREFIX.size() || rest.substr(digits - PREFIX.size(), PREFIX.size()) != PREFIX)
        return -1;
    // A number that ParseInt does not accept counts as 0 and so gives -1 as well.
    return IdOfAccountNumber(ParseInt(rest.substr(digits)).value_or(0));
}

sim::Record<AccountDetailData> sim::AccountRecord(int accountId)
{
    return ACCOUNT.In(AccountGroup(accountId));
}

bool sim::IsValidAccount(int accountId)
{
    // The id is tested first, so no record is read for a number outside the range.
    return IsAccountId(accountId) && IsValid(AccountRecord(accountId).Get());
}

std::string sim::AccountName(int accountId)
{
    return NameOf(AccountRecord(accountId).Get());
}

// "AccountUserName" of account 0 is "Account1.UserName".
std::string configParser_GetAccountConfigName(const std::string& key, int accountId)
{
    constexpr std::string_view PREFIX = "Account";
    // A key without the prefix is kept whole, so "UserName" and "AccountUserName" lead to the same
    // name.
    return sim::JoinKey(sim::AccountGroup(accountId), sim::StartsWith(key, PREFIX) ? key.substr(PREFIX.size()) : key);
}

ACCOUNT_STATE acc_GetState(int accountId)
{
    if (!sim::IsAccountId(accountId))
        return ACCOUNT_NONEXISTENT;
    // Stands before the forced state, so an inactive account is reported as disabled whatever is
    // forced.
    if (!sim::AccountRecord(accountId).Get().active)
        return ACCOUNT_DISABLED;
    // "Sim.Account1.State" overrides the state of account 0 when it holds a number; otherwise the
    // state follows from the account's data.
    if (const auto forced = sim::ParseInt(Store().Get("Sim." + sim::AccountGroup(accountId) + ".State")))
        return static_cast<ACCOUNT_STATE>(*forced);
    return sim::IsValidAccount(accountId) ? ACCOUNT_REGISTERED : ACCOUNT_REGISTER_FAILED;
}

void CAccountManager::GetValidAccountList(std::list<CAccount>& accounts) const
{
    accounts.clear();
    for (int id = 0; id < MAX_ACCOUNT_NUM; ++id) {
        if (sim::IsValidAccount(id))
            accounts.emplace_back(id, sim::AccountRecord(id).Get());
    }
}

int CAccountManager::GetAccountNum(bool validOnly) const
{
    int count = 0;
    // Adds 1 for each id that counts. With validOnly false that is every id, so the result is
    // MAX_ACCOUNT_NUM.
    for (int id = 0; id < MAX_ACCOUNT_NUM; ++id)
        count += !validOnly || sim::IsValidAccount(id);
    return count;
}

const CAccount* CAccountManager::GetAccountByAccountId(int accountId)
{
    if (!sim::IsAccountId(accountId))
        return nullptr;
    // The slot is filled anew at each call, so the caller sees the stored data of that moment. The
    // manager owns the slot, and the next call for the same id overwrites what the returned
    // pointer shows.
    m_slots[accountId] = {accountId, sim::AccountRecord(accountId).Get()};
    return &m_slots[accountId];
}

int CAccountManager::GetDefaultAccountID() const
{
    const int chosen = IdOfAccountNumber(Store().GetInt(DEFAULT_ACCOUNT));
    // A stored number out of range has become -1 and fails this test too.
    if (sim::IsValidAccount(chosen))
        return chosen;
    std::list<CAccount> accounts;
    GetValidAccountList(accounts);
    // The first valid account stands in for an unusable choice. 0 is returned even when no account
    // is valid, so a caller cannot conclude from the result that account 0 works.
    return accounts.empty() ? 0 : accounts.front().GetAccountId();
}

bool CAccountManager::SetDefaultAccount(int accountId)
{
    // An invalid account is refused before anything is stored, so the earlier choice stays.
    return sim::IsValidAccount(accountId) && Store().SetInt(DEFAULT_ACCOUNT, accountId + 1);
}

int CAccountManager::GetLastVMailAccountId() const
{
    // Unlike the default account, this one is not checked for validity; -1 means that the stored
    // number names no account.
    return IdOfAccountNumber(Store().GetInt(LAST_VOICE_MAIL_ACCOUNT));
}

bool NS_SETTING::CAccountController::GetAccountByClickAction(AccountDetailData* out, const std::string& action) const
{
    const int id = sim::AccountIdOfAction(action);
    // An action that names no account fails before the record is read, and the output is left
    // untouched.
    return sim::IsAccountId(id) && sim::AccountRecord(id).Read(out);
}

bool NS_SETTING::CAccountController::SetAccountByClickAction(const std::string& action, const AccountDetailData& data)
{
    const int id = sim::AccountIdOfAction(action);
    return sim::IsAccountId(id) && sim::AccountRecord(id).Write(data);
}

bool NS_SETTING::CAdvancedCallFeatureController::GetValidAccountList(AccountItemListData* out) const
{
    // The list is gathered here and moved out at the end, so a failed read leaves the caller's
    // list as it was.
    AccountItemListData accounts;
    for (int id = 0; id < MAX_ACCOUNT_NUM; ++id) {
        AccountDetailData account;
        if (!out || !sim::AccountRecord(id).Read(account))
            return false;
        if (IsValid(account))
            accounts.push_back({NameOf(account), id});
    }
    *out = std::move(accounts);
    return true;
}

int NS_SETTING::CAdvancedCallFeatureController::GetDefaultAccountID() const
{
    // Asks the account manager, so the settings pages and the rest of the phone follow the same
    // rule for the default.
    return CAccountManager::GetInstance()->GetDefaultAccountID();
}

bool NS_SETTING::CAdvancedCallFeatureController::SetDefaultAccount(int accountId)
{
    return CAccountManager::GetInstance()->SetDefaultAccount(accountId);
}
