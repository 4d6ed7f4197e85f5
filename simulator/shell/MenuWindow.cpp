#include "simulator/shell/MenuWindow.h"

#include "platform/SubPage.h"
#include "settings/pages/common/Softkeys.h"

bool sim::MenuWindow::ReloadEntries()
{
    const std::vector<MenuEntry> before = std::exchange(m_entries, MenuCatalog::Instance().OfferedEntries(m_menu));
    return !std::equal(before.begin(), before.end(), m_entries.begin(), m_entries.end(),
                       [](const MenuEntry& a, const MenuEntry& b) { return a.clickAction == b.clickAction; });
}

void sim::MenuWindow::FillSoftkeys(std::vector<CSoftKeyBarData>& keys)
{
    SetSoftkey(keys[SOFTKEY_BACK], "Back", "Back", "softkey_back.png");
    keys[SOFTKEY_IME].action = keys[SOFTKEY_DELETE].action = "None"; // A blank key would give up its place.
    SetSoftkey(keys[SOFTKEY_SAVE], "Enter", "Enter", "softkey_enter.png");
}
