#include "simulator/services/XsiServer.h"

#include "platform/Config.h"
#include "simulator/services/Accounts.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/services/Requests.h"
#include "simulator/services/Secrets.h"
#include "simulator/services/SettingsStore.h"

#include <cctype>
#include <cstring>

namespace {

constexpr char REQUEST_GROUP[] = "Xsi";
constexpr char SERVER_PASSWORD[] = "Sim.Xsi.Password"; // for every account that has none of its own

std::string PhoneXsiPasswordKey(int accountId)
{
    return configParser_GetAccountConfigName("AccountBroadsoftXSIPassword", accountId);
}

bool IsAcceptedPassword(int accountId, const std::string& password)
{
    std::string reference = sim::Store().Get(sim::XsiServerPasswordKey(accountId));
    if (reference.empty())
        reference = sim::Store().Get(SERVER_PASSWORD);
    return !reference.empty() && sim::MatchesSecret(password, reference);
}

} // namespace

std::string sim::XsiServerGroup(int accountId)
{
    return JoinKey("Sim.Xsi", AccountGroup(accountId));
}

std::string sim::XsiServerPasswordKey(int accountId)
{
    return JoinKey(XsiServerGroup(accountId), "Password");
}

bool sim::SendXsiRequest(const std::string& name, int accountId, unsigned failedId,
                         const std::function<void()>& succeed)
{
    return SendXsiRequest(
        name, accountId, [failedId, accountId](unsigned code) { PostMessage(failedId, code, accountId); }, succeed);
}

bool sim::SendXsiRequest(const std::string& name, int accountId, const std::function<void(unsigned code)>& fail,
                         const std::function<void()>& succeed)
{
    const bool hasXsi = BWCallControl_IsAccountXSIEnable(accountId) != 0;
    // The password goes out with the request, so a later change does not concern it.
    const std::string password = configParser_GetConfigString(PhoneXsiPasswordKey(accountId));
    const bool sent = StartRequest(JoinKey(REQUEST_GROUP, name), [=](int failureCode) {
        unsigned code = static_cast<unsigned>(failureCode);
        if (code == 0 && !hasXsi)
            code = XSI_NOT_FOUND;
        if (code == 0 && !IsAcceptedPassword(accountId, password))
            code = XSI_WRONG_PASSWORD;
        if (code == 0)
            succeed();
        else
            fail(code);
    });
    if (!sent)
        fail(XSI_UNAVAILABLE);
    return sent;
}

void sim::CancelXsiRequests(const std::string& service)
{
    CancelRequests(JoinKey(REQUEST_GROUP, service));
}

int BWCallControl_IsAccountXSIEnable(int accountId)
{
    return sim::IsValidAccount(accountId) &&
           !configParser_GetConfigString(configParser_GetAccountConfigName("AccountBroadsoftXSIUserID", accountId))
                .empty();
}

bool BWCallControl_SetAccountXSIPassword(const char* password, int accountId)
{
    return sim::IsAccountId(accountId) &&
           configParser_SetConfigString(PhoneXsiPasswordKey(accountId), password ? password : "");
}

int BWCallControl_CheckPhoneNumberValid(const char* number, int maxLength)
{
    if (!number)
        return 0;
    const std::size_t length = std::strlen(number);
    const char* digits = number[0] == '+' ? number + 1 : number;
    if (length > static_cast<std::size_t>(std::max(maxLength, 0)) || *digits == '\0')
        return 0;
    for (const char* c = digits; *c; ++c) {
        if (!std::isdigit(static_cast<unsigned char>(*c)) && *c != '*' && *c != '#')
            return 0;
    }
    return 1;
}

int CBaseHelper::IsXsiAvailable(int accountId)
{
    return BWCallControl_IsAccountXSIEnable(accountId) &&
           !configParser_GetConfigString(PhoneXsiPasswordKey(accountId)).empty();
}
