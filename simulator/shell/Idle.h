// Work that must wait until the event loop has nothing else to do.
#pragma once

#include <functional>

class QObject;

namespace sim {

// Deletes the object once the outermost event loop is idle. By then no call is waiting in a popup box, so none of
// the object's own can be on the stack; deleteLater() does not promise that.
void DeleteWhenIdle(QObject* object);

// Calls the function once whichever event loop is running is idle, and so never from inside processEvents().
void CallWhenIdle(std::function<void()> function);

} // namespace sim
