#include "simulator/shell/MenuCatalog.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/FileSystem.h"
#include "platform/Forwarding.h"
#include "platform/Log.h"
#include "platform/Users.h"
#include "simulator/services/PhoneRoot.h"
#include "simulator/services/SettingsFormat.h"

#include <QDir>
#include <QXmlStreamReader>

namespace sim {
namespace {

constexpr char MENU_FOLDER[] = "/phone/resource/menu";

// The ways of setting a feature, by the name that an entry's mode attribute gives: a menu offers the page of the way
// in use and hides the other one, whose settings the phone would not read.
const struct
{
    const char* name;
    bool (*inUse)();
} MODES[] = {
    {"forward for the phone", [] { return !fwd_IsCustomMode(); }},
    {"forward per line", fwd_IsCustomMode},
    {"dnd for the phone", [] { return !dnd_IsCustomMode(); }},
    {"dnd per line", dnd_IsCustomMode},
};

// An entry of an unknown mode is never offered; the menu file is told of when it is read.
bool IsModeInUse(const std::string& mode)
{
    if (mode.empty())
        return true;
    const auto found =
        std::find_if(std::begin(MODES), std::end(MODES), [&](const auto& known) { return mode == known.name; });
    return found != std::end(MODES) && found->inUse();
}

bool IsKnownMode(const std::string& mode)
{
    return mode.empty() ||
           std::any_of(std::begin(MODES), std::end(MODES), [&](const auto& known) { return mode == known.name; });
}

std::string ArgumentOf(const std::string& verb, const std::string& action)
{
    if (!StartsWith(action, verb + '(') || action.back() != ')')
        return {};
    return action.substr(verb.size() + 1, action.size() - verb.size() - 2);
}

bool Matches(const std::string& pattern, const std::string& name)
{
    if (!pattern.empty() && pattern.back() == '*')
        return StartsWith(name, std::string_view(pattern).substr(0, pattern.size() - 1));
    return pattern == name;
}

} // namespace

std::string MenuFileOf(const std::string& action)
{
    return ArgumentOf("OpenMenu", action);
}

std::string PageNameOf(const std::string& action)
{
    const std::string name = ArgumentOf("OpenSubPage", action);
    return name.empty() ? action : name;
}

std::string PageAction(const std::string& pageName)
{
    return "OpenSubPage(" + pageName + ')';
}

const MenuCatalog& MenuCatalog::Instance()
{
    static const MenuCatalog catalog;
    return catalog;
}

MenuCatalog::MenuCatalog()
{
    for (const QFileInfo& info : FilesMatching(QDir(MapPhonePath(MENU_FOLDER)), {"*.xml"}, QDir::Name)) {
        QFile file(info.filePath());
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(file.readAll());
        Read(xml, info.fileName().toStdString());
        if (xml.hasError()) {
            app_log(LOG_SHELL, LEVEL_ERROR, "%s, line %lld: %s\n", qPrintable(info.fileName()), xml.lineNumber(),
                    qPrintable(xml.errorString()));
        }
    }
}

void MenuCatalog::Read(QXmlStreamReader& xml, const std::string& file)
{
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto text = [&](const char* name) { return attributes.value(name).toString().toStdString(); };
        const std::string title = TranslateText(text("title").c_str()).toStdString();

        if (xml.name() == "menu") {
            m_menus[file] = {file, title, text("access"), {}};
        } else if (xml.name() == "item") {
            const std::string mode = text("mode");
            if (!IsKnownMode(mode))
                xml.raiseError(QString::fromStdString("unknown mode \"" + mode + '"'));
            m_menus[file].entries.push_back({{title, text("icon"), text("action")}, ParseInt(text("data")), mode});
        } else if (xml.name() == "page") {
            m_pages.push_back(
                {text("name"), text("class"), title, text("access"), text("menu"), text("window") == "true"});
        }
    }
}

const Menu* MenuCatalog::FindMenu(const std::string& file) const
{
    const auto found = m_menus.find(file);
    return found == m_menus.end() ? nullptr : &found->second;
}

// A page's own name goes before a pattern that also fits it.
const PageInfo* MenuCatalog::FindPage(const std::string& name) const
{
    const PageInfo* best = nullptr;
    for (const PageInfo& page : m_pages) {
        if (page.name == name)
            return &page;
        if (!best && Matches(page.name, name))
            best = &page;
    }
    return best;
}

const PageInfo* MenuCatalog::FindPageOfClass(const std::string& className) const
{
    const auto found =
        std::find_if(m_pages.begin(), m_pages.end(), [&](const PageInfo& page) { return page.className == className; });
    return found == m_pages.end() ? nullptr : &*found;
}

MenuCatalog::Place MenuCatalog::FindEntry(const std::function<bool(const MenuEntry&)>& matches) const
{
    for (const auto& [file, menu] : m_menus) {
        const auto found = std::find_if(menu.entries.begin(), menu.entries.end(), matches);
        if (found != menu.entries.end())
            return {&menu, &*found};
    }
    return {};
}

std::string MenuCatalog::AccessKey(const std::string& action) const
{
    if (const Menu* menu = FindMenu(MenuFileOf(action)))
        return menu->access;
    const PageInfo* page = FindPage(PageNameOf(action));
    return page ? page->access : std::string();
}

bool MenuCatalog::IsOffered(const std::string& action) const
{
    return (FindMenu(MenuFileOf(action)) || FindPage(PageNameOf(action))) && Setting_ShouldMenuShow(AccessKey(action));
}

std::vector<MenuEntry> MenuCatalog::OfferedEntries(const Menu& menu) const
{
    std::vector<MenuEntry> entries;
    std::copy_if(menu.entries.begin(), menu.entries.end(), std::back_inserter(entries),
                 [this](const MenuEntry& entry) { return IsModeInUse(entry.mode) && IsOffered(entry.clickAction); });
    return entries;
}

} // namespace sim
