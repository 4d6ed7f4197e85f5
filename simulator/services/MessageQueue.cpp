#include "simulator/services/MessageQueue.h"

#include "simulator/services/Reset.h"

#include <QCoreApplication>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

using ETL_MsgQueueHelper::msgObject;

struct msgThread
{
    std::vector<msgObject> mailbox;
};

namespace {

struct Registration
{
    unsigned first = 0;
    unsigned last = 0;
    MessageHandler handler = nullptr;

    bool Covers(unsigned id) const { return first <= id && id <= last; }
    bool operator==(const Registration& other) const
    {
        return first == other.first && last == other.last && handler == other.handler;
    }
};

struct Delivery
{
    msgObject message;
    std::optional<std::deque<MessageHandler>> recipients; // Settled when the message's turn comes.
};

struct Queue
{
    std::vector<Registration> registrations;
    std::deque<Delivery> deliveries;
    std::map<std::string, msgThread> threads = {{"app_WatchDog", {}}, {"exp_draw_thead", {}}};
};

// Never destroyed: the library's singletons unregister while the process exits.
Queue& TheQueue()
{
    static auto* queue = new Queue;
    return *queue;
}

const sim::ResetHook g_reset([] {
    TheQueue().deliveries.clear();
    for (auto& [name, thread] : TheQueue().threads)
        thread.mailbox.clear();
});

template <class Container, class Value>
bool Contains(const Container& container, const Value& value)
{
    return std::find(container.begin(), container.end(), value) != container.end();
}

std::deque<MessageHandler> HandlersOf(unsigned id)
{
    std::deque<MessageHandler> handlers;
    for (const Registration& registration : TheQueue().registrations) {
        if (registration.Covers(id) && !Contains(handlers, registration.handler))
            handlers.push_back(registration.handler);
    }
    return handlers;
}

void CallNextHandler();

void ScheduleCall()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, CallNextHandler, Qt::QueuedConnection);
}

// One handler per event, with the queue already advanced: if the handler waits in a box, the nested loop carries on
// with the message's other handlers before any later message.
void CallNextHandler()
{
    std::deque<Delivery>& deliveries = TheQueue().deliveries;
    if (deliveries.empty())
        return;

    auto& recipients = deliveries.front().recipients;
    msgObject message = deliveries.front().message;
    const std::deque<MessageHandler> registered = HandlersOf(message.message);
    if (!recipients)
        recipients = registered;

    MessageHandler handler = nullptr;
    if (!recipients->empty()) {
        handler = recipients->front();
        recipients->pop_front();
    }
    if (recipients->empty())
        deliveries.pop_front();
    else
        ScheduleCall();

    if (handler && Contains(registered, handler))
        handler(message);
}

} // namespace

void sim::PostMessage(unsigned id, unsigned wParam, int lParam, QByteArray extra)
{
    TheQueue().deliveries.push_back({{id, wParam, lParam, std::move(extra)}, std::nullopt});
    ScheduleCall();
}

std::vector<std::pair<unsigned, unsigned>> sim::HandledRanges()
{
    std::vector<std::pair<unsigned, unsigned>> ranges;
    for (const Registration& registration : TheQueue().registrations)
        ranges.emplace_back(registration.first, registration.last);
    return ranges;
}

std::vector<msgObject> sim::TakeThreadMessages(const std::string& threadName)
{
    return std::exchange(TheQueue().threads.at(threadName).mailbox, {});
}

void EtlMsgHandler_RegisterMsgHandle(unsigned first, unsigned last, MessageHandler handler)
{
    TheQueue().registrations.push_back({first, last, handler});
}

void EtlMsgHandler_UnregisterMsgHandle(unsigned first, unsigned last, MessageHandler handler)
{
    std::vector<Registration>& registrations = TheQueue().registrations;
    const auto found = std::find(registrations.begin(), registrations.end(), Registration{first, last, handler});
    if (found != registrations.end())
        registrations.erase(found);
}

bool EtlMsgHandler_NotifyApp(bool /*broadcast*/, unsigned message, unsigned wParam, int lParam)
{
    sim::PostMessage(message, wParam, lParam);
    return true;
}

msgThread* msgGetThreadByName(const char* name)
{
    const auto found = TheQueue().threads.find(name);
    return found == TheQueue().threads.end() ? nullptr : &found->second;
}

bool msgPostMsgToThreadEx(msgThread* thread, unsigned message, unsigned wParam, int lParam, int size, const void* data)
{
    if (thread)
        thread->mailbox.emplace_back(message, wParam, lParam, QByteArray(static_cast<const char*>(data), size));
    return thread != nullptr;
}

bool msgSendMsgToThreadTimeoutEx(msgThread* thread, unsigned message, unsigned wParam, int lParam, int size,
                                 const void* data, int /*timeoutMs*/)
{
    return msgPostMsgToThreadEx(thread, message, wParam, lParam, size, data);
}
