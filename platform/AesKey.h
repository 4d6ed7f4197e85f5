// The phone's two AES keys, with which it decrypts provisioned configuration files. Texts are UTF-8.
#pragma once

#include "platform/Singleton.h"

#include <string>

struct AesKeyData
{
    std::string commonKey;
    std::string macKey; // for the files named after the phone's MAC address
};

namespace NS_SETTING {

class CSetAesKeyController : public Singleton<CSetAesKeyController>
{
public:
    [[nodiscard]] bool GetAesKeyData(AesKeyData* out) const;
    [[nodiscard]] bool SetAesKeyData(const AesKeyData& data);
};

} // namespace NS_SETTING
