// Tests run on a stack of their own beside Qt's event loop, on the same thread. A test can therefore start
// something that waits in a popup box, look at the screen meanwhile, and go on in straight-line code.
#pragma once

#include <functional>

namespace test {

// Runs the body as the test program while the event loop serves it, and returns its result.
int RunBesideEventLoop(const std::function<int()>& body);

// Has the event loop run the action. Returns when the action has ended or is waiting in a nested event loop.
void Do(const std::function<void()>& action);

// Lets the event loop run for the given time.
void Wait(int ms = 0);

// Lets the event loop run until the condition holds. False when it still does not after the time-out.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

} // namespace test
