// The simulator's own ways to open a menu or a page, beside those of platform/WindowStack.h.
#pragma once

#include "simulator/shell/MenuCatalog.h"

namespace sim {

constexpr char MAIN_MENU[] = "OpenMenu(main_menu.xml)";

// Does what a tap on the entry does. It is taken by value, since opening may reload the menu that holds it.
bool OpenEntry(MenuEntry entry);

// A target is an action or a page's class name. What is wrong with one; empty when nothing is.
std::string TargetProblem(const std::string& target);
// Opens the target as its menu entry would, from wherever the phone is; without data if it has no entry.
// False when the current user may not see it.
bool OpenTarget(const std::string& target);

} // namespace sim
