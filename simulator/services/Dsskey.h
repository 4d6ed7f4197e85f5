// How many programmable keys the simulated phone has: its own line keys, and the expansion modules with theirs.
#pragma once

namespace sim {

constexpr int LINE_KEY_COUNT = 29;
constexpr int MODULE_COUNT = 6;
constexpr int MODULE_KEY_COUNT = 40;

} // namespace sim
