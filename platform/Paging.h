// Multicast paging.
#pragma once

#include "platform/Singleton.h"

#include <string>
#include <vector>

constexpr int PAGING_GROUP_COUNT = 10;
constexpr unsigned EMULTICAST_MESSAGE_PAGING_LIST_CHANGED = 2710;

struct PagingGroupInfo
{
    int number = 0; // from 1
    std::string address;
    std::string label;
};

// Every change is followed by EMULTICAST_MESSAGE_PAGING_LIST_CHANGED.
class CMulticastPagingListController : public Singleton<CMulticastPagingListController>
{
public:
    [[nodiscard]] bool GetPagingList(std::vector<PagingGroupInfo>& groups) const;
    [[nodiscard]] bool SaveGroupInfo(const PagingGroupInfo& group);
    [[nodiscard]] bool DeleteGroup(int number);
    [[nodiscard]] bool DeleteAllGroup();
};

class CDssKeyBindSession;

bool talkLogic_IsInTalk();
bool talkLogic_CallPagingOut(const std::string& label, const std::string& address, CDssKeyBindSession* session);
