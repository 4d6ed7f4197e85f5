// Auto provisioning: the server that the phone takes its configuration from, and the credentials it uses there.
// Texts are UTF-8.
#pragma once

#include "platform/Singleton.h"

#include <string>

struct AutoProvisionData
{
    std::string url;
    std::string userName;
    std::string password;
};

namespace NS_SETTING {

class CAutoProvisionController : public Singleton<CAutoProvisionController>
{
public:
    [[nodiscard]] bool GetAutoProvisionData(AutoProvisionData* data);
    [[nodiscard]] bool SetAutoProvisionData(const AutoProvisionData& data);
    // Starts provisioning from the stored server. When the server asks for a login, the login window opens.
    void BeginAutoProvision();
};

} // namespace NS_SETTING

// The provisioning service's credentials for the next connection. The user name is null when it has none.
const char* autopCode_GetUserName();
void autopCode_SetUserName(const char* userName);
void autopCode_SetPassword(const char* password);
// Connects again with the credentials just set; the result comes later.
void autopCode_TryToConnect();
