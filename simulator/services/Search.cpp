/*
 * Searches the stored contacts at once but delivers the result later, as a message.
 * SuperSearch_SearchUnion() keeps the result in g_searches under a new number, and the request's
 * completion posts that number. OnSearchDone() finds the receiver by it, and TryThreadMessage()
 * hands the result over and forgets the search.
 */
#include "platform/Search.h"

#include "simulator/services/MessageQueue.h"
#include "simulator/services/Record.h"
#include "simulator/services/Requests.h"
#include "simulator/services/Reset.h"

#include <QString>

#include <map>

using ETL_MsgQueueHelper::msgObject;

namespace {

constexpr unsigned MSG_SEARCH_DONE = 0x7F0001; // wParam is the number of the search.

const sim::RecordList<std::vector<SuperSearchItemData>> CONTACTS("Contacts",
                                                                 {{"Name", &SuperSearchItemData::displayName},
                                                                  {"Number", &SuperSearchItemData::number},
                                                                  {"Picture", &SuperSearchItemData::contactPicture},
                                                                  {"Presence", &SuperSearchItemData::presence}});

struct OpenSearch
{
    NS_TA::CTaskActionCallbackBase* receiver = nullptr;
    SuperSearchListData result;
};

unsigned g_lastSearch = 0;
std::map<unsigned, OpenSearch> g_searches;

// g_lastSearch keeps counting across a reset, so a message from before it cannot be taken for a
// newer search.
const sim::ResetHook g_reset([] { g_searches.clear(); });

SuperSearchListData FindContacts(const std::string& key, int start, int count)
{
    const auto holdsKey = [wanted = QString::fromStdString(key)](const std::string& text) {
        return QString::fromStdString(text).contains(wanted, Qt::CaseInsensitive);
    };

    SuperSearchListData result = {{}, key, start, count, 0};
    for (const SuperSearchItemData& contact : CONTACTS.Get()) {
        if (!holdsKey(contact.displayName) && !holdsKey(contact.number))
            continue;
        // With start 2 and count 2, the third and fourth matches are kept and the rest only
        // counted, so total covers all matches. Comparing the difference avoids the overflow that
        // start + count could have.
        if (result.total >= start && result.total - start < count)
            result.items.push_back(contact);
        ++result.total;
    }
    return result;
}

int OnSearchDone(msgObject& message)
{
    const auto search = g_searches.find(message.wParam);
    return search != g_searches.end() && search->second.receiver->TryThreadMessage(message);
}

} // namespace

NS_TA::CTaskActionCallbackBase::~CTaskActionCallbackBase()
{
    // A message for one of these searches may still arrive; without its entry it is ignored
    // instead of reaching a destroyed receiver.
    for (auto search = g_searches.begin(); search != g_searches.end();)
        search = search->second.receiver == this ? g_searches.erase(search) : std::next(search);
}

bool NS_TA::CTaskActionCallbackBase::TryThreadMessage(msgObject& message)
{
    const auto search = g_searches.find(message.wParam);
    if (message.message != MSG_SEARCH_DONE || search == g_searches.end() || search->second.receiver != this)
        return false;

    NS_SS::CSuperSearchCBData answer(std::move(search->second.result));
    // Erased before the callback, which may start another search or destroy this receiver. The
    // answer lives only until the callback returns.
    g_searches.erase(search);
    OnTaskActionCallback(&answer);
    return true;
}

bool SuperSearch_SearchUnion(const std::string& key, int start, int count, NS_TA::CTaskActionCallbackBase* receiver)
{
    // The number is still 0 only before the first search, so the handler is registered once.
    if (g_lastSearch == 0)
        EtlMsgHandler_RegisterMsgHandle(MSG_SEARCH_DONE, MSG_SEARCH_DONE, OnSearchDone);

    // The contacts are the phone's own, so a server's failure code does not concern the search.
    const unsigned number = ++g_lastSearch;
    if (!receiver || !sim::StartRequest("Search", [number](int) { sim::PostMessage(MSG_SEARCH_DONE, number); }))
        return false;

    // Stored after StartRequest() without a race: the completion waits for the event loop, even
    // with no delay.
    g_searches[number] = {receiver, FindContacts(key, start, count)};
    return true;
}
