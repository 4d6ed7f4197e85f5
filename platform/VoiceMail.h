// The accounts' voice mail.
#pragma once

#include "platform/Account.h"

struct VoiceMailInfoData
{
    std::string accountName;
    std::string number; // empty when none is set
    ACCOUNT_STATE state = ACCOUNT_DISABLED;
    int newCount = 0;
    int oldCount = 0;
};

// One entry for each account, in the order of their ids.
using VoiceMailInfoListData = std::list<VoiceMailInfoData>;

struct VoiceMailConfigData
{
    std::string number; // empty when none is set
};

// One entry for each account, in the order of their ids.
using VoiceMailConfigListData = std::list<VoiceMailConfigData>;

namespace NS_SETTING {

class CVoiceMailController : public Singleton<CVoiceMailController>
{
public:
    [[nodiscard]] bool GetInfoList(VoiceMailInfoListData* out) const;
    [[nodiscard]] bool GetConfigList(VoiceMailConfigListData* out) const;
    // Stores the numbers of as many accounts as the list has entries, all or none.
    [[nodiscard]] bool SetConfigList(const VoiceMailConfigListData& numbers);
    // Calls the account's voice mail.
    void ClickInfoByIndex(int accountId);
};

} // namespace NS_SETTING
