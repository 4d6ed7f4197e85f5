// The menu files of /phone/resource/menu: what each menu lists, and which class stands behind each page name.
#pragma once

#include "platform/Menu.h"

#include <map>
#include <optional>
#include <vector>

class QXmlStreamReader;

namespace sim {

struct MenuEntry : MenuItemData
{
    std::optional<int> data; // handed to the page's BeforeSetSubPage()
    std::string mode;        // empty, or the way of setting a feature that the entry belongs to
};

struct Menu
{
    std::string file;
    std::string title;
    std::string access;
    std::vector<MenuEntry> entries;
};

struct PageInfo
{
    std::string name; // may end in *, which stands for anything
    std::string className;
    std::string title;  // for a page that sets none
    std::string access; // the key for Setting_ShouldMenuShow()
    std::string menu;   // where it opens when no menu is on top and it has no entry
    bool ownWindow = false;
};

// The x of "OpenMenu(x)"; empty for any other action.
std::string MenuFileOf(const std::string& action);
// The x of "OpenSubPage(x)" or of a bare "x".
std::string PageNameOf(const std::string& action);
std::string PageAction(const std::string& pageName);

class MenuCatalog
{
public:
    struct Place
    {
        const Menu* menu = nullptr;
        const MenuEntry* entry = nullptr;
    };

    static const MenuCatalog& Instance();

    // Each gives null, or an empty place, for what the files do not have.
    const Menu* FindMenu(const std::string& file) const;
    const PageInfo* FindPage(const std::string& name) const;
    const PageInfo* FindPageOfClass(const std::string& className) const;
    Place FindEntry(const std::function<bool(const MenuEntry&)>& matches) const;

    std::string AccessKey(const std::string& action) const;
    // Whether the action leads somewhere, and the current user may go there.
    bool IsOffered(const std::string& action) const;
    // The entries whose action is offered, less those of a mode that is not in use.
    std::vector<MenuEntry> OfferedEntries(const Menu& menu) const;
    // Every page name, in the order of the files.
    const std::vector<PageInfo>& Pages() const { return m_pages; }

private:
    MenuCatalog();
    void Read(QXmlStreamReader& xml, const std::string& file);

    std::map<std::string, Menu> m_menus;
    std::vector<PageInfo> m_pages;
};

} // namespace sim
