// The shell's menus.
#pragma once

#include "platform/Singleton.h"
#include "settings/frame/BaseDialog.h"

#include <string>

class CDlgBaseSubPage;

struct MenuItemData
{
    std::string displayText;
    std::string iconName; // a file of the theme's menu folder
    std::string clickAction;
};

// The window that shows a menu's entries beside the pages opened from them.
class CDlgSubMenu : public CBaseDialog
{
    Q_OBJECT
public:
    using CBaseDialog::CBaseDialog;

    // The page in front, or null while none is open.
    virtual CDlgBaseSubPage* GetCurrentSubPage() const = 0;
    virtual void SetCurrentItem(const std::string& clickAction) = 0;
};

// Receives what the user picked in the directory.
class CMenuCallback
{
public:
    virtual ~CMenuCallback() = default;
    virtual void OnMenuCallback(void* data) = 0;
};

namespace NS_MENU {

enum PAGE_TYPE : int { PAGE_MESSAGES = 112 };

class CMenuController : public Singleton<CMenuController>
{
public:
    bool DoAction(const std::string& action);
    bool EnterPageByType(int type, int index, bool fromIdle);
    // The key by which Setting_ShouldMenuShow() decides on the menu or page that the action opens.
    std::string GetWebItemKeyByClickAction(const std::string& action) const;
    // Lets the user pick a contact, which the callback gets unless the pick has been ended before.
    void EnterDirFormDsskey(CMenuCallback* callback);
    void ExitDirFormDsskey();
};

} // namespace NS_MENU
