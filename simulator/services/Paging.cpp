#include "platform/Paging.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"
#include "simulator/services/Faults.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/services/Record.h"

namespace {

const sim::Record<PagingGroupInfo> GROUP("PagingGroup",
                                         {{"Address", &PagingGroupInfo::address}, {"Label", &PagingGroupInfo::label}});

// Stores the group under each of the numbers.
bool Store(const PagingGroupInfo& group, int first, int last)
{
    sim::RecordWriter writer;
    for (int number = first; number <= last; ++number)
        GROUP.At(number).Stage(writer, group);
    if (first < 1 || last > PAGING_GROUP_COUNT || !writer.Commit())
        return false;
    sim::PostMessage(EMULTICAST_MESSAGE_PAGING_LIST_CHANGED);
    return true;
}

} // namespace

bool CMulticastPagingListController::GetPagingList(std::vector<PagingGroupInfo>& groups) const
{
    std::vector<PagingGroupInfo> all(PAGING_GROUP_COUNT);
    int number = 0;
    for (PagingGroupInfo& group : all) {
        group.number = ++number;
        if (!GROUP.At(number).Read(group))
            return false;
    }
    groups = std::move(all);
    return true;
}

bool CMulticastPagingListController::SaveGroupInfo(const PagingGroupInfo& group)
{
    return Store(group, group.number, group.number);
}

bool CMulticastPagingListController::DeleteGroup(int number)
{
    return Store({}, number, number);
}

bool CMulticastPagingListController::DeleteAllGroup()
{
    return Store({}, 1, PAGING_GROUP_COUNT);
}

bool talkLogic_IsInTalk()
{
    return UIManager_IsInTalk();
}

bool talkLogic_CallPagingOut(const std::string& label, const std::string& address, CDssKeyBindSession* /*session*/)
{
    if (sim::ShouldFail(sim::FAIL_REQUESTS, "Paging"))
        return false;
    ShowNote(TranslateText("Paging") + ": " + QString::fromStdString(label + " (" + address + ')'));
    return true;
}
