// Runs a part of the phone that may store settings so that what it stores lands whole or not at all: the page base
// runs each action of a page this way, the main window each key and touch that a window takes.
#pragma once

#include <functional>
#include <utility>

// Runs `run` in a write group of its own, apart from any group its caller holds open, and commits it. When the commit
// fails although no write inside did, the user is told that nothing was saved, since the code inside believed it had
// stored. Gives the answer of `run`, and whether the group stored.
std::pair<bool, bool> StoreWhole(const std::function<bool()>& run);
