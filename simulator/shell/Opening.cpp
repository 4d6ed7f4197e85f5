#include "simulator/shell/Opening.h"

#include "platform/Account.h"
#include "platform/Log.h"
#include "platform/SubPage.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/ScreenLayout.h"
#include "simulator/services/Dsskey.h"
#include "simulator/services/SettingsFormat.h"
#include "simulator/shell/MainMenu.h"
#include "simulator/shell/PageHooks.h"
#include "simulator/shell/SubMenu.h"
#include "simulator/shell/WindowStack.h"

namespace sim {
namespace {

constexpr char FALLBACK_MENU[] = "call_feature_list.xml";

const MenuCatalog& Catalog()
{
    return MenuCatalog::Instance();
}

bool MayOpen(const std::string& action)
{
    const bool offered = Catalog().IsOffered(action);
    if (!offered)
        app_log(LOG_SHELL, LEVEL_WARNING, "\"%s\" is unknown, or closed to this user\n", action.c_str());
    return offered;
}

SubMenu* TopSubMenu()
{
    return dynamic_cast<SubMenu*>(UIManager_GetTopWindow());
}

// Brings a menu to the front, without pages. One that is open already is returned to rather than opened again.
CBaseDialog* GoToMenu(const Menu& menu)
{
    const std::vector<CBaseDialog*>& windows = OpenWindows();
    const auto open = std::find_if(windows.begin(), windows.end(), [&](CBaseDialog* window) {
        const auto* menuWindow = dynamic_cast<MenuWindow*>(window);
        return menuWindow && &menuWindow->GetMenu() == &menu;
    });

    CBaseDialog* window = nullptr;
    if (open != windows.end()) {
        window = *open;
        if (auto* subMenu = dynamic_cast<SubMenu*>(window))
            subMenu->CloseAllPages();
        for (CBaseDialog* above : std::vector<CBaseDialog*>(open + 1, windows.end()))
            UIManager_PutPrivateDlg(above);
    } else {
        window = menu.file == MenuFileOf(MAIN_MENU) ? static_cast<CBaseDialog*>(new CDlgMenu(menu)) : new SubMenu(menu);
        window->setParent(GetMainWndInstance());
        window->Init();
    }
    ShowWindow(window);
    return window;
}

MenuCatalog::Place EntryOf(const std::string& action)
{
    return Catalog().FindEntry([&](const MenuEntry& entry) { return entry.clickAction == action; });
}

void GoToMenuOf(const PageInfo& info, const std::string& action)
{
    const MenuCatalog::Place place = EntryOf(action);
    const Menu* menu = place.menu ? place.menu : Catalog().FindMenu(info.menu.empty() ? FALLBACK_MENU : info.menu);
    if (auto* subMenu = dynamic_cast<SubMenu*>(menu ? GoToMenu(*menu) : nullptr))
        subMenu->SetCurrentItem(action);
}

std::string DefaultTitle(const PageInfo& info, const std::string& action)
{
    const MenuEntry* entry = info.title.empty() ? EntryOf(action).entry : nullptr;
    return entry ? entry->displayText : info.title;
}

void CentreList(CDlgBaseSubPage* page)
{
    if (CFrameList* list = page->GetFrameList(); list->x() == 0)
        list->move((RECT_SETTING.width() - list->width()) / 2, 0);
}

void Load(CBaseDialog* window, const SubMenuData& request)
{
    window->Init();
    window->SetData(request.beforeData);
    if (auto* page = qobject_cast<CDlgBaseSubPage*>(window)) {
        page->SetOpenSubPageAction(request.action);
        page->BeforeSetSubPage(request.beforeData);
        page->LoadPageData();
        page->AfterSetSubPage(request.afterData);
    }
}

bool OpenPage(const PageInfo& info, const SubMenuData& request)
{
    if (!info.ownWindow && !TopSubMenu())
        GoToMenuOf(info, request.action);
    CBaseDialog* opener = UIManager_GetTopWindow();
    CBaseDialog* window = CreateWindow(info.className);
    if (!window)
        return false;

    auto* page = qobject_cast<CDlgBaseSubPage*>(window);
    SubMenu* host = page && !info.ownWindow ? dynamic_cast<SubMenu*>(opener) : nullptr;
    if (host)
        host->Adopt(page);
    else
        window->setParent(GetMainWndInstance());
    if (window->GetWindowTitle().isEmpty())
        window->SetWindowTitle(QString::fromStdString(DefaultTitle(info, request.action)));

    Load(window, request);
    if (!IsOpen(opener)) { // The load waited in a box, and the phone has gone back to idle meanwhile.
        Retire(window);
        return false;
    }

    if (host) {
        host->PushPage(page);
    } else {
        if (page)
            CentreList(page);
        ShowWindow(window);
    }
    if (IsOpen(window))
        RunAfterOpening(window, request);
    if (page && IsOpen(page))
        page->ExtraDialogInitData();
    return true;
}

// The action by which a class is opened: that of its first entry, else that of its first page name.
std::string ActionOfTarget(const std::string& target)
{
    const PageInfo* info = Catalog().FindPageOfClass(target);
    if (!info)
        return MenuFileOf(target).empty() ? PageAction(PageNameOf(target)) : target;

    const MenuCatalog::Place place = Catalog().FindEntry([&](const MenuEntry& entry) {
        const PageInfo* page = Catalog().FindPage(PageNameOf(entry.clickAction));
        return page && page->className == target;
    });
    if (place.entry)
        return place.entry->clickAction;
    return PageAction(QString::fromStdString(info->name).replace('*', '1').toStdString());
}

// The numbers that the * of a page name such as account_* stands for, each in its range.
struct NumberedPage
{
    struct Number
    {
        const char* many;
        int first;
        int last;
    };

    std::string_view name;
    const char* form; // what follows the name's fixed part, each capital standing for a number
    std::vector<Number> numbers;
};

const NumberedPage NUMBERED_PAGES[] = {
    {"account_*", "N", {{"accounts", 1, MAX_ACCOUNT_NUM}}},
    {"anonymous_call_account_*", "N", {{"accounts", 1, MAX_ACCOUNT_NUM}}},
    {"line_key_item_*", "N", {{"line keys", 0, LINE_KEY_COUNT - 1}}},
    {"expand_key_item*",
     "_M;K",
     {{"expansion modules", 1, MODULE_COUNT}, {"keys of a module", 0, MODULE_KEY_COUNT - 1}}},
};

// The digits that stand for each number of the form in the text; nothing when the text is not of the form.
std::optional<std::vector<std::string_view>> NumbersOfForm(std::string_view text, std::string_view form)
{
    std::vector<std::string_view> numbers;
    for (const char mark : form) {
        if (mark >= 'A' && mark <= 'Z') {
            const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
            if (digits == 0)
                return std::nullopt;
            numbers.push_back(text.substr(0, digits));
            text.remove_prefix(digits);
        } else if (text.empty() || text.front() != mark) {
            return std::nullopt;
        } else {
            text.remove_prefix(1);
        }
    }
    return text.empty() ? std::optional(numbers) : std::nullopt;
}

// What is wrong with the numbers in the name of a page that the files name with a *.
std::string NumbersProblem(const PageInfo& info, const std::string& name)
{
    const std::string_view fixed = std::string_view(info.name).substr(0, info.name.size() - 1);
    for (const NumberedPage& page : NUMBERED_PAGES) {
        if (page.name != info.name)
            continue;
        const std::optional<std::vector<std::string_view>> digits =
            NumbersOfForm(std::string_view(name).substr(fixed.size()), page.form);
        if (!digits)
            return "expected " + std::string(fixed) + page.form + ", not " + name;
        for (size_t index = 0; index < page.numbers.size(); ++index) {
            const NumberedPage::Number& number = page.numbers[index];
            const std::optional<int> value = ParseInt(digits->at(index));
            if (!value || *value < number.first || *value > number.last) {
                return name + " is out of range: the " + number.many + " are " + std::to_string(number.first) + " to " +
                       std::to_string(number.last);
            }
        }
    }
    return {};
}

} // namespace

bool OpenEntry(MenuEntry entry)
{
    if (!MenuFileOf(entry.clickAction).empty())
        return BaseUI_CreateSubMenu(SubMenuData(entry.clickAction), -1);
    return BaseUI_OpenSubPage(entry.clickAction, entry.data ? &*entry.data : nullptr, nullptr);
}

std::string TargetProblem(const std::string& target)
{
    const std::string action = ActionOfTarget(target);
    if (Catalog().FindMenu(MenuFileOf(action)))
        return {};
    const std::string name = PageNameOf(action);
    const PageInfo* page = Catalog().FindPage(name);
    if (!page)
        return "no menu, page or page class \"" + target + '"';
    return page->name == name ? std::string() : NumbersProblem(*page, name);
}

bool OpenTarget(const std::string& target)
{
    const std::string action = ActionOfTarget(target);
    if (!MayOpen(action))
        return false;
    if (const PageInfo* info = Catalog().FindPage(PageNameOf(action)))
        GoToMenuOf(*info, action);
    const MenuEntry* entry = EntryOf(action).entry;
    return OpenEntry(entry ? *entry : MenuEntry{{{}, {}, action}, {}, {}});
}

} // namespace sim

bool BaseUI_CreateSubPage(const SubMenuData& page)
{
    SubMenuData request = page;
    const std::string name = sim::PageNameOf(page.action);
    request.action = sim::PageAction(name);
    return sim::MayOpen(request.action) && sim::OpenPage(*sim::Catalog().FindPage(name), request);
}

bool BaseUI_CreateSubPage(const std::string& action, int index)
{
    SubMenuData request(action);
    request.index = index;
    return BaseUI_CreateSubPage(request);
}

bool BaseUI_OpenSubPage(const std::string& action, void* beforeData, void* afterData)
{
    SubMenuData request(action, beforeData);
    request.afterData = afterData;
    return BaseUI_CreateSubPage(request);
}

bool BaseUI_CreateSubMenu(const SubMenuData& menu, int selected)
{
    const sim::Menu* definition = sim::Catalog().FindMenu(sim::MenuFileOf(menu.action));
    if (!sim::MayOpen(menu.action) || !definition)
        return false;
    auto* subMenu = dynamic_cast<sim::SubMenu*>(sim::GoToMenu(*definition));
    if (subMenu && selected >= 0)
        subMenu->SelectEntry(selected);
    return true;
}

bool BaseUI_CreateSubMenuWithSubPage(const SubMenuData& menu, const SubMenuData& page, bool fromIdle,
                                     const std::string& title)
{
    if (fromIdle)
        UIManager_ReturnToIdle(true);
    if (!BaseUI_CreateSubMenu(menu, -1) || !sim::TopSubMenu())
        return false;
    if (!title.empty())
        sim::TopSubMenu()->SetWindowTitle(QString::fromStdString(title));
    sim::TopSubMenu()->SetCurrentItem(page.action);
    return BaseUI_CreateSubPage(page);
}

namespace NS_MENU {

bool CMenuController::DoAction(const std::string& action)
{
    return sim::OpenEntry({{{}, {}, action}, {}, {}});
}

bool CMenuController::EnterPageByType(int type, int index, bool fromIdle)
{
    if (type != PAGE_MESSAGES)
        return false;
    if (fromIdle)
        UIManager_ReturnToIdle(true);
    return BaseUI_CreateSubMenu(SubMenuData("OpenMenu(message_list.xml)"), index);
}

std::string CMenuController::GetWebItemKeyByClickAction(const std::string& action) const
{
    return sim::Catalog().AccessKey(action);
}

} // namespace NS_MENU
