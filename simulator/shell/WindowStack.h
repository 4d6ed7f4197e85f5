// The simulator's own view of the window stack.
#pragma once

#include "platform/WindowStack.h"

#include <vector>

class CDlgBaseSubPage;
class QObject;

namespace sim {

// Bottom first; the bottom one is the idle screen.
const std::vector<CBaseDialog*>& OpenWindows();
// Whether it is on the stack, or a page of a menu that is.
bool IsOpen(const CBaseDialog* window);
// The page that the user has in front, on its own or in a menu; null when there is none.
CDlgBaseSubPage* TopPage();
// Puts the window on top and has it framed.
void ShowWindow(CBaseDialog* window);
// The last steps for a window or page that has been taken off the stack or out of its menu.
void Retire(CBaseDialog* window);
// What another shell may do at any time, for a return to idle or a factory reset: take the page in front out of its
// menu, or the window in front off the stack, and destroy it, shown and focused as it is. It is deleted at once unless
// code waits in a box, which may be the page's own: then it leaves the screen at once, its boxes end, and it is
// deleted once that code has returned. Not while its own code runs otherwise, which no shell can survive.
void DestroyShownPage();
// Whether the object is, or is inside, a window or page that has been closed or destroyed and waits only to be
// deleted. The shell starts nothing of its code any more.
bool IsTakenAway(const QObject* object);

} // namespace sim
