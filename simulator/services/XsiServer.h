// The hosted-PBX server that stands behind every XSI feature service. The server's state is kept in the store, under
// Sim.Xsi.AccountN.<service>, so it survives a restart; what the phone last heard from it is a cache in memory, per
// account, that a power cycle forgets. Requests are answered later through the message queue, with the delay and
// failure code of Sim.ReplyDelay and Sim.ReplyFailure; a wrong XSI password is answered with XSI_WRONG_PASSWORD, and
// a cancelled request is never answered.
#pragma once

#include "platform/XsiServices.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/services/Record.h"
#include "simulator/services/Reset.h"

#include <map>

namespace sim {

// The failure code of a request for an account without XSI, and of one that could not be sent at all.
constexpr unsigned XSI_NOT_FOUND = 404;
constexpr unsigned XSI_UNAVAILABLE = 503;

// The server's own copy of each account's XSI password. A factory default may be in the clear.
std::string XsiServerPasswordKey(int accountId);

// "Sim.Xsi.Account1" for account 0.
std::string XsiServerGroup(int accountId);

// Sends a request of the named service for the account. `succeed` runs when the server has carried it out; every
// failure posts `failedId` with the code and the account. False when it could not be sent.
bool SendXsiRequest(const std::string& name, int accountId, unsigned failedId, const std::function<void()>& succeed);
// The same for a service whose failure message is laid out otherwise: `fail` is given each failure code instead, also
// XSI_UNAVAILABLE when the request could not be sent.
bool SendXsiRequest(const std::string& name, int accountId, const std::function<void(unsigned code)>& fail,
                    const std::function<void()>& succeed);

// Drops the pending requests of a service, or of all of them for "".
void CancelXsiRequests(const std::string& service = {});

// One feature of the server. `name` is the service's part of the request names and of the stored keys, such as
// "RemoteOffice" or "CallerId.Rejection". `resultParam` gives the wParam of the query result message.
template <class T>
class XsiService
{
public:
    XsiService(std::string name, Fields<T> fields, XsiMessageIds messages,
               std::function<unsigned(const T&)> resultParam = {})
        : m_name(std::move(name)), m_record(m_name, std::move(fields)), m_messages(messages),
          m_resultParam(std::move(resultParam)), m_reset([this] {
              m_cache.clear();
              m_lastQueried = -1;
          })
    {}

    bool Query(int accountId)
    {
        m_lastQueried = accountId;
        return SendXsiRequest(m_name + ".Query", accountId, m_messages.failed, [this, accountId] {
            const T record = Stored(accountId);
            m_cache[accountId] = record;
            PostMessage(m_messages.queryResult, m_resultParam ? m_resultParam(record) : 0, accountId);
        });
    }

    bool Set(int accountId, const T& record)
    {
        return SendXsiRequest(m_name + ".Set", accountId, m_messages.failed, [this, accountId, record] {
            if (!Store(accountId, record)) {
                PostMessage(m_messages.failed, XSI_UNAVAILABLE, accountId);
                return;
            }
            m_cache[accountId] = record;
            PostMessage(m_messages.setDone, 0, accountId);
        });
    }

    void Cancel() const { CancelXsiRequests(m_name); }

    // What the phone last heard for the account; the default record before that.
    T Cached(int accountId) const
    {
        const auto found = m_cache.find(accountId);
        return found == m_cache.end() ? T{} : found->second;
    }

    // The server's state.
    T Stored(int accountId) const { return m_record.In(XsiServerGroup(accountId)).Get(); }
    [[nodiscard]] bool Store(int accountId, const T& record) const
    {
        return m_record.In(XsiServerGroup(accountId)).Write(record);
    }

    // The account of the last query; -1 before the first.
    int LastQueried() const { return m_lastQueried; }

private:
    std::string m_name;
    Record<T> m_record;
    XsiMessageIds m_messages;
    std::function<unsigned(const T&)> m_resultParam;
    std::map<int, T> m_cache;
    int m_lastQueried = -1;
    ResetHook m_reset;
};

} // namespace sim
