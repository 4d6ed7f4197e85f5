// Failures on demand. Each of these settings lists, separated by commas, the prefixes of the keys or request names that
// are to fail; * stands for all.
#pragma once

#include <string>

namespace sim {

constexpr char FAIL_READS[] = "Sim.FailReads";
constexpr char FAIL_WRITES[] = "Sim.FailWrites";
constexpr char FAIL_REQUESTS[] = "Sim.FailRequests";

// The simulator's own keys never fail, so that a fault can always be lifted again.
bool ShouldFail(const char* faultKey, const std::string& name);

// Has the write that comes `count` writes from now fail, and every write after it succeed again; 0 lifts it. A write
// of the simulator's own keys is not counted. Not stored: a restart lifts it.
void FailWriteAfter(int count);
// Counts a write of the phone's keys, and tells whether it is the one that is to fail.
bool ShouldFailThisWrite();

} // namespace sim
