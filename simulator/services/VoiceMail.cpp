#include "platform/VoiceMail.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/Notes.h"
#include "simulator/services/Accounts.h"

namespace {

const sim::Record<VoiceMailInfoData> MAILBOX("VoiceMail", {{"Number", &VoiceMailInfoData::number},
                                                           {"New", &VoiceMailInfoData::newCount},
                                                           {"Old", &VoiceMailInfoData::oldCount}});
const sim::Record<VoiceMailConfigData> NUMBER("VoiceMail", {{"Number", &VoiceMailConfigData::number}});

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

bool NS_SETTING::CVoiceMailController::GetConfigList(VoiceMailConfigListData* out) const
{
    VoiceMailConfigListData list(MAX_ACCOUNT_NUM);
    int id = 0;
    for (VoiceMailConfigData& entry : list) {
        if (!out || !NUMBER.In(sim::AccountGroup(id++)).Read(entry))
            return false;
    }
    *out = std::move(list);
    return true;
}

bool NS_SETTING::CVoiceMailController::SetConfigList(const VoiceMailConfigListData& numbers)
{
    sim::RecordWriter writer;
    int id = 0;
    for (const VoiceMailConfigData& entry : numbers) {
        if (!sim::IsAccountId(id))
            return false;
        NUMBER.In(sim::AccountGroup(id++)).Stage(writer, entry);
    }
    return writer.Commit();
}

void NS_SETTING::CVoiceMailController::ClickInfoByIndex(int accountId)
{
    const std::string number = MAILBOX.In(sim::AccountGroup(accountId)).Get().number;
    ShowNote(TranslateText("Calling") + ' ' + QString::fromStdString(number));
}
