#include "settings/pages/common/VoiceMailNumber.h"

#include "platform/VoiceMail.h"

bool HasVoiceMailNumber(int accountId)
{
    VoiceMailInfoListData list;
    return NS_SETTING::CVoiceMailController::GetInstance()->GetInfoList(&list) && accountId >= 0 &&
           accountId < static_cast<int>(list.size()) && !std::next(list.begin(), accountId)->number.empty();
}
