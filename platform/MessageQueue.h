// The shell's message queue: services answer through it, and handlers are called on the GUI thread.
#pragma once

#include <QByteArray>

#include <utility>

namespace ETL_MsgQueueHelper {

class msgObject
{
public:
    msgObject(unsigned id = 0, unsigned first = 0, int second = 0, QByteArray extra = {})
        : message(id), wParam(first), lParam(second), m_extra(std::move(extra))
    {}

    // Null when the message carries none. A zero byte always follows the data, so a text needs no terminator.
    const void* GetExtraData() const { return m_extra.isEmpty() ? nullptr : m_extra.constData(); }
    int GetExtraSize() const { return m_extra.size(); }

    void ReplyMessage(int reply) { m_reply = reply; }
    int GetReply() const { return m_reply; }

    unsigned message;
    unsigned wParam;
    int lParam;

private:
    QByteArray m_extra;
    int m_reply = 0;
};

} // namespace ETL_MsgQueueHelper

// Every handler of an id gets the message, whatever the others return.
using MessageHandler = int (*)(ETL_MsgQueueHelper::msgObject& msg);

// Registrations are counted: a handler registered twice is called once, until it has been unregistered twice.
// Both may be called while a message is being delivered, and while the process exits.
void EtlMsgHandler_RegisterMsgHandle(unsigned first, unsigned last, MessageHandler handler);
void EtlMsgHandler_UnregisterMsgHandle(unsigned first, unsigned last, MessageHandler handler);

// Queues a message for this application and, on a broadcast, for the phone's other ones too.
bool EtlMsgHandler_NotifyApp(bool broadcast, unsigned message, unsigned wParam, int lParam);

// A thread of the shell. Null for an unknown name, and sending to null fails.
struct msgThread;
msgThread* msgGetThreadByName(const char* name);

// Both keep their own copy of the data.
bool msgPostMsgToThreadEx(msgThread* thread, unsigned message, unsigned wParam, int lParam, int size, const void* data);
bool msgSendMsgToThreadTimeoutEx(msgThread* thread, unsigned message, unsigned wParam, int lParam, int size,
                                 const void* data, int timeoutMs);
