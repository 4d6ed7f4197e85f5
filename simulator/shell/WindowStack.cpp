/*
 * Keeps the open windows in g_windows, where the bottom one, the idle screen, stays open. Showing
 * a window moves it to the end, covers the one before and frames it through the main window;
 * closing one runs through Remove and Retire, and the window that comes to the top is framed in
 * turn. Closed windows are listed in g_takenAway until they are deleted, so that IsTakenAway can
 * recognise them. Pages in a SubMenu are not on the stack themselves: FrontToBack adds them for
 * searches, and closing one is left to its menu.
 */
#include "simulator/shell/WindowStack.h"

#include "platform/SubPage.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/Focus.h"
#include "simulator/shell/Idle.h"
#include "simulator/shell/PageHooks.h"
#include "simulator/shell/SubMenu.h"

#include <QPointer>
#include <QThread>

namespace {

std::vector<CBaseDialog*> g_windows;
// Closed or destroyed, and not yet deleted.
std::vector<QPointer<QObject>> g_takenAway;

void TakeAway(CBaseDialog* window)
{
    // Dropping the entries of deleted objects keeps the list short. A QPointer turns null by
    // itself, so a new object at an old address isn't taken for a closed one.
    g_takenAway.erase(std::remove(g_takenAway.begin(), g_takenAway.end(), nullptr), g_takenAway.end());
    g_takenAway.emplace_back(window);
}

// While a nested event loop runs, the window's own code may be waiting in one of its boxes: it comes back to a window
// that is off the screen, whose boxes have ended, and that is deleted once that code has returned.
void Destroy(CBaseDialog* window)
{
    if (QThread::currentThread()->loopLevel() <= 1) {
        delete window;
        return;
    }
    TakeAway(window);
    window->hide();
    sim::DeleteWhenIdle(window);
}

// Every open window and page, the one in front first.
std::vector<CBaseDialog*> FrontToBack()
{
    // A menu goes in before its pages and the whole is then reversed: idle and a menu with pages A
    // and B come out as B, A, menu, idle. As a copy, it can be walked while window code changes
    // the stack.
    std::vector<CBaseDialog*> all;
    for (CBaseDialog* window : g_windows) {
        all.push_back(window);
        if (const auto* menu = dynamic_cast<sim::SubMenu*>(window))
            all.insert(all.end(), menu->Pages().begin(), menu->Pages().end());
    }
    std::reverse(all.begin(), all.end());
    return all;
}

void Cover(CBaseDialog* window)
{
    window->OnFocusChanged(false);
    window->hide();
}

// The window leaves the stack before any of its own code runs, since that code may close windows too.
void Remove(CBaseDialog* window)
{
    // The window must be on the stack, since erasing at end() is undefined.
    g_windows.erase(std::find(g_windows.begin(), g_windows.end(), window));
    sim::Retire(window);
}

} // namespace

const std::vector<CBaseDialog*>& sim::OpenWindows()
{
    return g_windows;
}

bool sim::IsOpen(const CBaseDialog* window)
{
    const std::vector<CBaseDialog*> all = FrontToBack();
    return std::find(all.begin(), all.end(), window) != all.end();
}

CDlgBaseSubPage* sim::TopPage()
{
    CBaseDialog* top = UIManager_GetTopWindow();
    const auto* menu = qobject_cast<CDlgSubMenu*>(top);
    return menu ? menu->GetCurrentSubPage() : qobject_cast<CDlgBaseSubPage*>(top);
}

void sim::ShowWindow(CBaseDialog* window)
{
    UIManager_SetTopWindow(window);
    UIManager_UpdateWnd(window);
}

void sim::Retire(CBaseDialog* window)
{
    // Marked first, so that IsTakenAway already holds while OnFocusChanged and Uninit run the
    // window's code.
    TakeAway(window);
    Cover(window);
    window->Uninit();
    DeleteWhenIdle(window);
}

bool sim::IsTakenAway(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (std::find(g_takenAway.begin(), g_takenAway.end(), object) != g_takenAway.end())
            return true;
    }
    return false;
}

void sim::DestroyShownPage()
{
    // Unlike Retire, this path calls neither OnFocusChanged(false) nor Uninit. The bottom window
    // is passed over, so one is left to frame after the pop.
    CBaseDialog* top = UIManager_GetTopWindow();
    if (auto* menu = dynamic_cast<SubMenu*>(top)) {
        if (CBaseDialog* page = menu->TakeCurrentPage()) {
            Destroy(page);
            menu->ShowCurrentPage();
        }
    } else if (top && top != g_windows.front()) {
        g_windows.pop_back();
        Destroy(top);
        GetMainWndInstance()->WndType(g_windows.back()->GetWindowType());
        UIManager_UpdateWnd(g_windows.back());
    }
}

void sim::RestoreFocus()
{
    if (CBaseDialog* top = UIManager_GetTopWindow(); top && MsgBox_GetPopupBoxCount() == 0)
        top->OnFocusChanged(true);
}

CBaseDialog* UIManager_GetTopWindow()
{
    return g_windows.empty() ? nullptr : g_windows.back();
}

CBaseDialog* UIManager_GetPrivateDlg(const std::string& className)
{
    for (CBaseDialog* window : FrontToBack()) {
        if (className == window->metaObject()->className())
            return window;
    }
    return nullptr;
}

CBaseDialog* UIManager_CreatePrivateDlg(const std::string& className, const std::string& name, bool init)
{
    CBaseDialog* window = sim::CreateWindow(className);
    if (!window)
        return nullptr;
    // The window is not on the stack yet: until UIManager_SetTopWindow puts it there, IsOpen is
    // false for it and UIManager_PutPrivateDlg ignores it.
    window->setParent(GetMainWndInstance());
    window->setObjectName(QString::fromStdString(name));
    if (init)
        window->Init();
    return window;
}

void UIManager_SetTopWindow(CBaseDialog* window)
{
    CBaseDialog* previous = UIManager_GetTopWindow();
    if (!window || window == previous)
        return;
    // Taking the window out first keeps it from being listed twice: with idle, A and B open,
    // asking for A gives idle, B, A.
    g_windows.erase(std::remove(g_windows.begin(), g_windows.end(), window), g_windows.end());
    g_windows.push_back(window);
    if (previous)
        Cover(previous);
    GetMainWndInstance()->WndType(window->GetWindowType());
}

void UIManager_UpdateWnd(CBaseDialog* window)
{
    if (!window || window != UIManager_GetTopWindow())
        return;
    CMainWnd* mainWnd = GetMainWndInstance();
    mainWnd->UpdateWnd(window);
    // With a box open, the mask frame goes back above the window just framed, and RestoreFocus
    // leaves the window without focus.
    if (MsgBox_GetPopupBoxCount() > 0)
        mainWnd->GetMaskFrame()->raise();
    sim::RestoreFocus();
}

void UIManager_PutPrivateDlg(CBaseDialog* window)
{
    // IsOpen is false for null and on an empty stack, so front() is reached only when there is a
    // window.
    if (!sim::IsOpen(window) || window == g_windows.front())
        return;
    if (auto* menu = dynamic_cast<sim::SubMenu*>(window->parent())) {
        menu->ClosePage(window);
        return;
    }

    // Has to be read before Remove changes the stack. Only closing the top window uncovers another
    // one that needs framing.
    const bool wasTop = window == g_windows.back();
    Remove(window);
    if (wasTop) {
        GetMainWndInstance()->WndType(g_windows.back()->GetWindowType());
        UIManager_UpdateWnd(g_windows.back());
    }
}

void UIManager_ReturnToIdle(bool redraw)
{
    if (g_windows.empty())
        return;
    CMainWnd* mainWnd = GetMainWndInstance();
    mainWnd->PreReturnToIdle();
    mainWnd->ReturnToIdle();
    for (CBaseDialog* window : FrontToBack())
        window->OnReturnToIdle();
    // back() is read afresh each round, since the code of a window being removed may close others.
    while (g_windows.size() > 1)
        Remove(g_windows.back());

    mainWnd->WndType(WT_IDLE);
    // Without redraw, the framing is put off and asks for the top window again when it runs, as
    // another may have come up meanwhile.
    if (redraw)
        UIManager_UpdateWnd(g_windows.back());
    else
        sim::CallWhenIdle([] { UIManager_UpdateWnd(UIManager_GetTopWindow()); });
}

bool UIManager_IsInIdle()
{
    return !g_windows.empty() && g_windows.back()->GetWindowType() == WT_IDLE;
}

bool UIManager_IsInTalk()
{
    return !g_windows.empty() && g_windows.back()->GetWindowType() == WT_TALK;
}
