// The simulator's end of the message queue.
#pragma once

#include "platform/MessageQueue.h"

#include <string>
#include <utility>
#include <vector>

namespace sim {

// Delivered in order by the event loop, nested ones included, and never from inside this call.
void PostMessage(unsigned id, unsigned wParam = 0, int lParam = 0, QByteArray extra = {});

// The id ranges that handlers are registered for now, first and last id each.
std::vector<std::pair<unsigned, unsigned>> HandledRanges();

// The shell's other threads are mere mailboxes here. Empties one and returns what it held, oldest first.
std::vector<ETL_MsgQueueHelper::msgObject> TakeThreadMessages(const std::string& threadName);

} // namespace sim
