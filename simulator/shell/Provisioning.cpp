// The provisioning service. Its server answers later, and asks for a login while the phone offers no user name or no
// password, or when the failure code is 401; the login window then opens.
#include "platform/AutoProvision.h"

#include "platform/Log.h"
#include "platform/WindowStack.h"
#include "settings/frame/EntryPoints.h"
#include "simulator/services/Record.h"
#include "simulator/services/Requests.h"
#include "simulator/services/Reset.h"

namespace {

constexpr char CONNECT_REQUEST[] = "AutoProvision.Connect";
constexpr int UNAUTHORIZED = 401;
constexpr char LOGIN_WINDOW[] = "CDlgAutoPCodeAuthorized";

const sim::Record<AutoProvisionData> AUTO_PROVISION("AutoProvision", {{"Url", &AutoProvisionData::url},
                                                                      {"UserName", &AutoProvisionData::userName},
                                                                      {"Password", &AutoProvisionData::password}});

// The credentials of the next connection, and the server it goes to.
std::optional<AutoProvisionData> g_session;
const sim::ResetHook g_reset([] { g_session.reset(); });

AutoProvisionData& Session()
{
    if (!g_session)
        g_session = AUTO_PROVISION.Get();
    return *g_session;
}

void Connect()
{
    const AutoProvisionData login = Session();
    const bool started = sim::StartRequest(CONNECT_REQUEST, [login](int failure) {
        if (failure == UNAUTHORIZED || login.userName.empty() || login.password.empty()) {
            app_log(LOG_SHELL, LEVEL_WARNING, "The provisioning server asks for a login\n");
            if (!UIManager_GetPrivateDlg(LOGIN_WINDOW)) // one that is open already takes this login too
                IdleScreenUI_PopupAutoPCodeAuthorizedMessage();
        } else if (failure != 0) {
            app_log(LOG_SHELL, LEVEL_WARNING, "Provisioning failed with code %d\n", failure);
        } else {
            app_log(LOG_SHELL, LEVEL_TRACE, "Provisioning from %s is done\n", login.url.c_str());
        }
    });
    if (!started)
        app_log(LOG_SHELL, LEVEL_WARNING, "The provisioning server cannot be reached\n");
}

} // namespace

bool NS_SETTING::CAutoProvisionController::GetAutoProvisionData(AutoProvisionData* data)
{
    return AUTO_PROVISION.Read(data);
}

bool NS_SETTING::CAutoProvisionController::SetAutoProvisionData(const AutoProvisionData& data)
{
    if (!AUTO_PROVISION.Write(data))
        return false;
    g_session = data;
    return true;
}

void NS_SETTING::CAutoProvisionController::BeginAutoProvision()
{
    g_session = AUTO_PROVISION.Get();
    if (g_session->url.empty())
        app_log(LOG_SHELL, LEVEL_WARNING, "No provisioning server is set\n");
    else
        Connect();
}

const char* autopCode_GetUserName()
{
    const std::string& name = Session().userName;
    return name.empty() ? nullptr : name.c_str();
}

void autopCode_SetUserName(const char* userName)
{
    Session().userName = userName ? userName : "";
}

void autopCode_SetPassword(const char* password)
{
    Session().password = password ? password : "";
}

void autopCode_TryToConnect()
{
    Connect();
}
