// The shell's stack of open windows, and the opening of menus and pages by action text.
#pragma once

#include <string>
#include <utility>

class CBaseDialog;

CBaseDialog* UIManager_GetTopWindow();
// The open window or page of that class, covered or not; null when there is none.
CBaseDialog* UIManager_GetPrivateDlg(const std::string& className);
// Creates a window and, if asked, initialises it. UIManager_SetTopWindow() then puts it on the stack.
CBaseDialog* UIManager_CreatePrivateDlg(const std::string& className, const std::string& name, bool init);
void UIManager_SetTopWindow(CBaseDialog* window);
void UIManager_UpdateWnd(CBaseDialog* window);
// Closes a window or a page; one that is closed already is left alone. It is deleted once none of its calls is running.
void UIManager_PutPrivateDlg(CBaseDialog* window);
// What a shell must do when it destroys a page or window of its own accord (for a call, a return to idle or a reset),
// and when it closes one: take it off the screen (hide it, so that the box manager ends its boxes with
// POPUPBOX_CANCEL) and out of the stack at once, so that no message, key or lookup reaches it; then call nothing of
// it any more (its actions, its event filter, its softkeys and focus, the timers that the shell runs for it), and
// delete it only once no code of it is on the stack. While a box waits, that code may be the page's own, waiting in
// the box: delete it when the outermost event loop is idle.
// Closes everything down to the idle screen. Without `redraw` the caller is about to open another window.
void UIManager_ReturnToIdle(bool redraw);
bool UIManager_IsInIdle();
bool UIManager_IsInTalk();

// A request to open a menu or a page. What the two pointers point to need only live during the call.
struct SubMenuData
{
    SubMenuData() = default;
    explicit SubMenuData(std::string openAction, void* data = nullptr) : beforeData(data), action(std::move(openAction))
    {}

    int index = 0;
    void* beforeData = nullptr; // for the page's BeforeSetSubPage()
    void* afterData = nullptr;  // for the page's AfterSetSubPage()
    int reserved = 0;
    std::string action; // "OpenMenu(file)", "OpenSubPage(name)" or a bare page name
};

// These return once the page is on top and its ExtraDialogInitData() has returned.
bool BaseUI_CreateSubPage(const SubMenuData& page);
bool BaseUI_CreateSubPage(const std::string& action, int index);
bool BaseUI_OpenSubPage(const std::string& action, void* beforeData, void* afterData);
// A negative `selected` selects the first entry.
bool BaseUI_CreateSubMenu(const SubMenuData& menu, int selected);
// A title that is not empty replaces the menu's own.
bool BaseUI_CreateSubMenuWithSubPage(const SubMenuData& menu, const SubMenuData& page, bool fromIdle,
                                     const std::string& title);
