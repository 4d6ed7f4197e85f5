// The programmable keys: their record, their controller, and the directories that a key can lead to.
#pragma once

#include "platform/Singleton.h"

#include <string>
#include <vector>

enum DssKeyType : int {
    DKT_NA = 0,
    DKT_KEY_EVENT = 1,
    DKT_SPEED_DIAL = 2,
    DKT_INTERCOM = 3,
    DKT_LINE = 4,
    DKT_BLF = 5,
    DKT_BLF_LIST = 6,
    DKT_URL = 7,
    DKT_URL_RECORD = 9,
    DKT_ACD = 10,
    DKT_MEET_ME = 11,
    DKT_HOTELING = 12,
    DKT_ACD_TRACE = 13,
    DKT_DISP_CODE = 14,
    DKT_EMERGENCY = 15,
    DKT_RETRIEVE = 16,
    DKT_UC_FAVORITE = 17,
};

enum DssKeyEventType : int {
    DKE_CONFERENCE = 0,
    DKE_FORWARD = 1,
    DKE_TRANSFER = 2,
    DKE_HOLD = 3,
    DKE_DND = 4,
    DKE_CALL_RETURN = 6,
    DKE_PICK_UP = 8,
    DKE_CALL_PARK = 9,
    DKE_DTMF = 10,
    DKE_VOICE_MAIL = 11,
    DKE_GROUP_LISTENING = 12,
    DKE_ZERO_TOUCH = 13,
    DKE_PREFIX = 14,
    DKE_PRIVATE_HOLD = 16,
    DKE_XML_GROUP = 17,
    DKE_GROUP_PICK_UP = 18,
    DKE_PAGING = 19,
    DKE_RECORD = 20,
    DKE_LDAP = 21,
    DKE_LOCAL_GROUP = 22,
    DKE_HOSTED_GROUP = 23,
    DKE_DIRECTORIES = 24,
    DKE_XML_BROWSER = 25,
    DKE_HOT_DESKING = 27,
    DKE_NETWORK_FAVORITE = 28,
    DKE_BUDDIES = 29,
    DKE_MY_STATUS = 30,
};

struct DssKeyData
{
    void Reset() { *this = {}; }

    DssKeyType m_eType = DKT_NA;
    int m_iLineIndex = -1; // the account, or the directory group of a group event
    int m_iIndex = -1;
    DssKeyEventType m_eEventType = DKE_CONFERENCE;
    std::string m_strValue;
    std::string m_strExtension;
    std::string m_strLabel;
    int m_iExtData = 0;
    int m_iLabelTranslateLen = 0; // how many bytes of the label are an interface text; -1 for all
};

namespace NS_SETTING {

// The action is the one that opened the key's page; the index picks the key of an expansion module.
class CDssKeyController : public Singleton<CDssKeyController>
{
public:
    [[nodiscard]] bool GetDssKeyDataByClickAction(DssKeyData* out, const std::string& action, int index) const;
    [[nodiscard]] bool SetDssKeyDataByClickAction(const DssKeyData& data, const std::string& action, int index);
    bool IsAutoBlfListEnable() const;
};

} // namespace NS_SETTING

int acc_AccountNum();
// The number that stands in the action in place of the pattern's final x; -1 when there is none.
int CommonAPI_ParseIdByClickAction(const std::string& action, const std::string& pattern);

template <typename T>
using VkVector = std::vector<T>;

struct ContactListData
{
    VkVector<int> ids;
};

constexpr int REMOTE_ENTRY_GROUP = 11;

struct ContactRemoteItemData
{
    int type = 0;
    std::string name;
};

// The lists are appended to.
void Directory_GetGroupList(VkVector<int>& ids, bool withBlacklist);
bool Directory_GetGroupNameByID(std::string& name, int id);
void RemoteDir_GetContactListByGroupId(ContactListData* list, int groupId);
const ContactRemoteItemData* RemoteDir_GetDetailById(int id);
void BSFTDir_GetConfigMenuIdList(VkVector<int>& ids);
void BSFTDir_GetContactListByGroupId(ContactListData* list, int groupId);
std::string BSFTDir_GetDisplayNamebyId(int id, bool withNumber);

// What CMenuCallback::OnMenuCallback() gets from the directory. Texts are UTF-8.
struct DirectoryPick
{
    const char* name;
    const char* number;
};
