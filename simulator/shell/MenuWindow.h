// What the main menu and the sub-menus have in common.
#pragma once

#include "simulator/shell/MenuCatalog.h"

namespace sim {

class MenuWindow
{
public:
    explicit MenuWindow(const Menu& menu) : m_menu(menu) {}
    virtual ~MenuWindow() = default;

    const Menu& GetMenu() const { return m_menu; }
    // The entries that the current user is offered.
    const std::vector<MenuEntry>& Entries() const { return m_entries; }
    virtual int SelectedEntry() const = 0;

protected:
    // True when the offer has changed, as it does with the user mode.
    bool ReloadEntries();
    // Back, and Enter in the place of Save.
    static void FillSoftkeys(std::vector<CSoftKeyBarData>& keys);

private:
    const Menu& m_menu;
    std::vector<MenuEntry> m_entries;
};

} // namespace sim
