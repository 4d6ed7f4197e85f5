// The phone's own anonymous call settings of each account: whether it hides the caller's number itself, whether it
// dials codes to have the server do so, whether it rejects anonymous calls, and those codes. Texts are UTF-8.
#pragma once

#include "platform/Singleton.h"

#include <string>

struct AnonymousCallData
{
    bool bLocalAnonymous = false;
    bool bSendAnonymousCode = false; // send the on code, else the off code
    bool bAnonymousReject = false;
    std::string strCallOnCode;
    std::string strCallOffCode;
    std::string strRejectOnCode;
    std::string strRejectOffCode;
};

namespace NS_SETTING {

// The action is the one that opened the page, such as "OpenSubPage(anonymous_call_account_1)"; it names the account.
class CAnonymousCallController : public Singleton<CAnonymousCallController>
{
public:
    [[nodiscard]] bool GetAnonymousCallDataByClickAction(AnonymousCallData* data, const std::string& openAction) const;
    [[nodiscard]] bool SetAnonymousCallDataByClickAction(const std::string& openAction, const AnonymousCallData& data);
};

} // namespace NS_SETTING
