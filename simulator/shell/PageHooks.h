// What the shell does for single window classes beyond the common steps of opening.
#pragma once

#include "platform/WindowStack.h"

#include <functional>

namespace sim {

// Define one at namespace scope, beside the service that the window belongs to:
//     const sim::WindowClass g_class("CDlgStatusRTP", [] { return new CDlgStatusRTP(nullptr); });
// It is for the shell's own windows and for the pages that the dialog factory does not know.
struct WindowClass
{
    WindowClass(const char* className, std::function<CBaseDialog*()> create);
};

// Runs when a window of that class has been opened and is on top, before its ExtraDialogInitData().
struct AfterOpening
{
    AfterOpening(const char* className, std::function<void(CBaseDialog* window, const SubMenuData& request)> hook);
};

// From the dialog factory or a WindowClass; null for any other name.
CBaseDialog* CreateWindow(const std::string& className);
void RunAfterOpening(CBaseDialog* window, const SubMenuData& request);

} // namespace sim
