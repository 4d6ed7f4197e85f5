#include "platform/AesKey.h"

#include "simulator/services/Record.h"

namespace {

// Keys are read back, so they cannot be hashed; they live only in the settings file, which only its owner can read.
const sim::Record<AesKeyData> AES_KEYS("AesKey",
                                       {{"Common", &AesKeyData::commonKey}, {"MacOriented", &AesKeyData::macKey}});

} // namespace

bool NS_SETTING::CSetAesKeyController::GetAesKeyData(AesKeyData* out) const
{
    return AES_KEYS.Read(out);
}

bool NS_SETTING::CSetAesKeyController::SetAesKeyData(const AesKeyData& data)
{
    return AES_KEYS.Write(data);
}
