// A few fixed directory groups and contacts for the programmable keys to lead to.
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Dsskey.h"
#include "platform/Menu.h"
#include "simulator/services/SettingsStore.h"
#include "simulator/widgets/ComboBox.h"

#include <map>

namespace {

const std::map<int, std::string> LOCAL_GROUPS = {{1, "All Contacts"}, {2, "Family"}, {3, "Suppliers"}};
constexpr int REMOTE_ENTRY_CONTACT = 0;
// The remote directory's top level: two groups, a contact, and a group that has no name.
const std::map<int, ContactRemoteItemData> REMOTE_ENTRIES = {{101, {REMOTE_ENTRY_GROUP, "Head Office"}},
                                                             {102, {REMOTE_ENTRY_GROUP, "Warehouse"}},
                                                             {103, {REMOTE_ENTRY_CONTACT, "Reception"}},
                                                             {104, {REMOTE_ENTRY_GROUP, ""}}};
const std::map<int, std::string> HOSTED_MENUS = {{201, "Enterprise"}, {202, "Personal"}};
// Kept out of HOSTED_MENUS so that BSFTDir_GetConfigMenuIdList does not list it;
// BSFTDir_GetContactListByGroupId adds it and BSFTDir_GetDisplayNamebyId names it.
constexpr int HOSTED_CUSTOM_GROUP = 203;
constexpr char REMOTE_ENTRY_COUNT[] = "Sim.RemoteDirectoryEntries"; // the first so many of the entries above
constexpr DirectoryPick CONTACTS[] = {{"Ada Moreno", "2041"}, {"Jörg Weiß", "2057"}, {"Help Desk", "4357"}};

// Who waits for the contact being picked, or null when nobody does. The pointer is not owned.
CMenuCallback* g_picker = nullptr;

template <typename Map>
void AppendIds(VkVector<int>& ids, const Map& entries)
{
    for (const auto& entry : entries)
        ids.push_back(entry.first);
}

} // namespace

void Directory_GetGroupList(VkVector<int>& ids, bool /*withBlacklist*/)
{
    AppendIds(ids, LOCAL_GROUPS);
}

// An unknown id returns false and leaves the name as it was.
bool Directory_GetGroupNameByID(std::string& name, int id)
{
    const auto found = LOCAL_GROUPS.find(id);
    if (found != LOCAL_GROUPS.end())
        name = found->second;
    return found != LOCAL_GROUPS.end();
}

void RemoteDir_GetContactListByGroupId(ContactListData* list, int /*groupId*/)
{
    const int count = sim::Store().GetInt(REMOTE_ENTRY_COUNT);
    // The count is compared with the list's full size, so ids already in the list use up part of
    // it. With an empty list, a count of 2 adds 101 and 102, 0 or less adds nothing, and more than
    // four stops at the end of the map.
    for (auto entry = REMOTE_ENTRIES.begin();
         entry != REMOTE_ENTRIES.end() && static_cast<int>(list->ids.size()) < count; ++entry)
        list->ids.push_back(entry->first);
}

// The pointer leads into a constant map that lasts as long as the program, so the caller must not
// free it. An unknown id gives null.
const ContactRemoteItemData* RemoteDir_GetDetailById(int id)
{
    const auto found = REMOTE_ENTRIES.find(id);
    return found == REMOTE_ENTRIES.end() ? nullptr : &found->second;
}

void BSFTDir_GetConfigMenuIdList(VkVector<int>& ids)
{
    AppendIds(ids, HOSTED_MENUS);
}

void BSFTDir_GetContactListByGroupId(ContactListData* list, int /*groupId*/)
{
    list->ids.push_back(HOSTED_CUSTOM_GROUP);
}

std::string BSFTDir_GetDisplayNamebyId(int id, bool /*withNumber*/)
{
    const auto found = HOSTED_MENUS.find(id);
    return found != HOSTED_MENUS.end() ? found->second : id == HOSTED_CUSTOM_GROUP ? "Sales" : "";
}

void NS_MENU::CMenuController::EnterDirFormDsskey(CMenuCallback* callback)
{
    g_picker = callback;
    QStringList names;
    for (const DirectoryPick& contact : CONTACTS)
        names << contact.name;
    const int picked = sim::PickText(TranslateText("Directory"), names, 0);
    // If ExitDirFormDsskey runs before PickText returns, g_picker is null here and the pick is
    // dropped. It is cleared before the callback, so a callback that opens the directory again
    // does not have its own entry wiped.
    if (CMenuCallback* waiting = std::exchange(g_picker, nullptr); waiting && picked >= 0) {
        // A local copy, since CONTACTS is constant and the callback gets a plain pointer. It ends
        // with this block, so the callback must not keep the address.
        DirectoryPick contact = CONTACTS[picked];
        waiting->OnMenuCallback(&contact);
    }
}

void NS_MENU::CMenuController::ExitDirFormDsskey()
{
    g_picker = nullptr;
}
