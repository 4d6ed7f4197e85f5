#include "platform/VoiceMail.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/Notes.h"
#include "simulator/services/Accounts.h"

namespace {

const sim::Record<VoiceMailInfoData> MAILBOX("VoiceMail", {{"Number", &VoiceMailInfoData::number},
                                                           {"New", &VoiceMailInfoData::newCount},
                                                           {"Old", &VoiceMailInfoData::oldCount}});

} // namespace

bool NS_SETTING::CVoiceMailController::GetInfoList(VoiceMailInfoListData* out) const
{
    VoiceMailInfoListData list;
    for (int id = 0; id < MAX_ACCOUNT_NUM; ++id) {
        VoiceMailInfoData& info = list.emplace_back();
        info.accountName = sim::AccountName(id);
        info.state = acc_GetState(id);
        if (!out || !MAILBOX.In(sim::AccountGroup(id)).Read(info))
            return false;
    }
    *out = std::move(list);
    return true;
}

void NS_SETTING::CVoiceMailController::ClickInfoByIndex(int accountId)
{
    const std::string number = MAILBOX.In(sim::AccountGroup(accountId)).Get().number;
    ShowNote(TranslateText("Calling") + ' ' + QString::fromStdString(number));
}
