// Requests that are answered later, as a server or a Bluetooth device would. A request's name is a path such as
// "RemoteOffice.Query"; a group is a whole name or its first parts ("RemoteOffice"), and the empty group is all.
#pragma once

#include <functional>
#include <string>

namespace sim {

constexpr char REPLY_DELAY[] = "Sim.ReplyDelay";
constexpr char REPLY_FAILURE[] = "Sim.ReplyFailure";
constexpr char REQUEST_TIMEOUT[] = "Sim.RequestTimeout";

// The failure code of a request that got no answer in time.
constexpr int REQUEST_TIMED_OUT = 408;

// Updates the service's state and posts its result message. The failure code is 0 for success.
using Completion = std::function<void(int failureCode)>;

// Has the event loop run the completion, with the delay and the failure code that are configured now. A reply that
// would come later than the configured timeout never comes: the service gives up then, as a phone's services do, and
// completes the request with REQUEST_TIMED_OUT.
// False, and no completion, when Sim.FailRequests says that the request cannot even be sent.
bool StartRequest(const std::string& name, Completion complete);

bool IsRequestPending(const std::string& group = {});

// Their completions never run.
void CancelRequests(const std::string& group = {});

// Runs the pending completions without further delay, oldest first.
void FinishRequests();

} // namespace sim
