// The shell's search over all of the phone's contacts. It answers later, through the message queue.
#pragma once

#include "platform/MessageQueue.h"

#include <list>
#include <string>
#include <utility>

enum _PRESENCE_TYPE : int {
    PT_UNKNOWN = -1,
    PT_ONLINE = 0,
    PT_FREE_TO_CHAT = 1,
    PT_AWAY = 2,
    PT_EXTENDED_AWAY = 3,
    PT_BUSY = 4,
    PT_OFFLINE = 5,
};

struct SuperSearchItemData
{
    std::string displayName;
    std::string number;
    std::string contactPicture;
    _PRESENCE_TYPE presence = PT_UNKNOWN;
};

struct SuperSearchListData
{
    std::list<SuperSearchItemData> items;
    std::string key;
    int start = 0;
    int count = 0;
    int total = 0; // All matches of the key, of which the items are the requested part.
};

namespace NS_TA {

constexpr int TA_SUPER_SEARCH = 7;

// The answer to a request. Its type tells which subclass it is.
class CTaskAction
{
public:
    explicit CTaskAction(int type) : m_iType(type) {}
    virtual ~CTaskAction() = default;

    int GetActionType() const { return m_iType; }

private:
    int m_iType;
};

// The receiver of answers. Destroying it withdraws its open requests.
class CTaskActionCallbackBase
{
    Q_DISABLE_COPY_MOVE(CTaskActionCallbackBase)

public:
    CTaskActionCallbackBase() = default;
    virtual ~CTaskActionCallbackBase();

    // True when the message announced an answer for this receiver, which has then been handed over.
    virtual bool TryThreadMessage(ETL_MsgQueueHelper::msgObject& message);

    // The action lives only as long as the call.
    virtual void OnTaskActionCallback(CTaskAction* action) = 0;
};

} // namespace NS_TA

namespace NS_SS {

class CSuperSearchCBData : public NS_TA::CTaskAction
{
public:
    explicit CSuperSearchCBData(SuperSearchListData result)
        : CTaskAction(NS_TA::TA_SUPER_SEARCH), m_result(std::move(result))
    {}

    const std::string& GetKey() const { return m_result.key; }
    const SuperSearchListData& GetResultList() const { return m_result; }

private:
    SuperSearchListData m_result;
};

} // namespace NS_SS

// Asks for at most count matches of a UTF-8 key, from the match numbered start on. False when no answer will come.
bool SuperSearch_SearchUnion(const std::string& key, int start, int count, NS_TA::CTaskActionCallbackBase* receiver);
