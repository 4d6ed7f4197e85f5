/*
 * Keeps one item for each edit that has input methods, and one table of keymaps by name, in a
 * single manager. Installing finds or creates the edit's item, makes it the event filter of the
 * edit and hands it pointers into the table; from then on key presses reach the item directly. The
 * other operations look the item up by its widget and translate between names and keymap pointers,
 * as an item holds only the pointers. An item goes away when it is uninstalled or when its edit is
 * destroyed.
 */
#include "UICommon/InputMethod/IMEManager.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/Config.h"
#include "platform/EtlText.h"
#include "platform/Hebrew.h"
#include "platform/Log.h"

#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

constexpr char DIGITS_TITLE[] = "123";
constexpr char HEBREW_FIELD_LIST[] = "Hebrew,2aB,123,abc,ABC";

// Hebrew needs the general switch and, besides, either the setting for all edits or a list that
// equals HEBREW_FIELD_LIST exactly. With the setting off, "Hebrew,123" does not qualify.
bool IsHebrewAllowed(const char* list)
{
    return CommonUnits_GetEnableHebrew() &&
           (configParser_GetConfigInt("InstallHebrewForAllEdit") == 1 || qstrcmp(list, HEBREW_FIELD_LIST) == 0);
}

} // namespace

IMEManager& getIMEManager()
{
    static IMEManager manager;
    return manager;
}

IMEManager::IMEManager()
{
    BuildKeymaps(m_mapKeymaps);
}

IMEManager::ItemList::iterator IMEManager::PositionOf(const QWidget* widget)
{
    return std::find_if(m_listItems.begin(), m_listItems.end(),
                        [widget](const imeItem& item) { return item.HostWidget() == widget; });
}

imeItem* IMEManager::findImeItem(const QWidget* widget)
{
    const auto position = PositionOf(widget);
    return position != m_listItems.end() ? &*position : nullptr;
}

imeItem& IMEManager::getIMEItem(QWidget* widget)
{
    if (imeItem* item = findImeItem(widget))
        return *item;
    // Built in place because a QObject cannot be copied. The widget keeps the item's address as
    // its event filter, so the item must stay where it is.
    imeItem& item = m_listItems.emplace_back();
    item.SetHostWidget(widget);
    // When destroyed is emitted the widget is no more than a QObject, so its pointer serves here
    // only as a key to compare. As the item is the context, the connection ends with it if it is
    // erased first.
    QObject::connect(widget, &QObject::destroyed, &item, [this, widget] { EraseItem(widget); });
    return item;
}

void IMEManager::EraseItem(const QWidget* widget)
{
    const auto position = PositionOf(widget);
    if (position != m_listItems.end())
        m_listItems.erase(position);
}

void IMEManager::InstallIME(QWidget* widget, const char* list)
{
    if (!widget || !list) {
        app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "InstallIME error\n");
        return;
    }
    imeItem& item = getIMEItem(widget);
    // Qt moves a filter that is already installed to the front, so a second call does not make
    // presses arrive twice.
    widget->installEventFilter(&item);

    // Decided before the loop, since it compares the whole list and the loop consumes it.
    const bool hebrewAllowed = IsHebrewAllowed(list);
    while (*list) {
        const chString name = ETL_StringHelper::etlPeekPhraseByCharToken(list, ",");
        if (name == IME_HEBREW && !hebrewAllowed)
            continue;
        if (const Keymap* keymap = name2Keys(name.c_str()))
            item.AddKeymaps(keymap);
        else
            app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "pMapKeys is Null!\n");
    }
}

void IMEManager::UninstallIME(QWidget* widget)
{
    if (imeItem* item = findImeItem(widget)) {
        widget->removeEventFilter(item);
        item->discardInput();
        // Looks the item up anew, so nothing happens if a slot that ran during the discarding has
        // already removed it.
        EraseItem(widget);
    }
}

const Keymap* IMEManager::name2Keys(const char* name) const
{
    if (!name)
        return nullptr;
    if (const auto entry = m_mapKeymaps.find(name); entry != m_mapKeymaps.end())
        return &entry->second;
    app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "In Funtion(name2Keys) not find keyMap\n");
    return nullptr;
}

chString IMEManager::keyMaps2Name(const Keymap* keymap) const
{
    if (!keymap)
        return {};
    for (const auto& [name, registered] : m_mapKeymaps) {
        // Addresses are compared, not contents: read from the file, "123_Dial" and
        // "123_Star_Only_Dial" have the same characters and could not be told apart otherwise.
        if (&registered == keymap)
            return name == IME_HEBREW ? fromQString(GetLanguageHelper()->TranslateText("Hebrew")) : name;
    }
    app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "In Funtion(keyMaps2Name) not find keyMap\n");
    return {};
}

chString IMEManager::keyMaps2Title(const Keymap* keymap) const
{
    const chString name = keyMaps2Name(keymap);
    return toQString(name).startsWith(DIGITS_TITLE) ? chString(DIGITS_TITLE) : name;
}

bool IMEManager::IsIMEExist(const char* name, const imeItem* item) const
{
    if (!item)
        return false;
    const imeItem::KeymapList& installed = item->InstalledKeymaps();
    // An unknown name gives a null pointer, which is never in the list because AddKeymaps drops
    // nulls.
    return std::find(installed.begin(), installed.end(), name2Keys(name)) != installed.end();
}

void IMEManager::SetCurrentIME(QWidget* widget, const char* name)
{
    imeItem* item = findImeItem(widget);
    // IsIMEExist answers false for a null item, which guards the call below.
    if (IsIMEExist(name, item))
        item->SetCurrentkeymaps(name2Keys(name));
}

chString IMEManager::Shift2NextIME(QWidget* widget)
{
    imeItem* item = findImeItem(widget);
    if (!item || !item->CurrentKeymap())
        return {};
    const Keymap* next = item->GetNextKeymaps();
    item->SetCurrentkeymaps(next);
    // Committing the pending character may have destroyed the item, so only next is used here; it
    // points into the manager's own table.
    return keyMaps2Title(next);
}

chString IMEManager::GetCurrentIMEName(QWidget* widget)
{
    const imeItem* item = findImeItem(widget);
    return item ? keyMaps2Name(item->CurrentKeymap()) : chString();
}

chString IMEManager::GetCurrentIMETitle(QWidget* widget)
{
    const imeItem* item = findImeItem(widget);
    return item ? keyMaps2Title(item->CurrentKeymap()) : chString();
}

chString IMEManager::GetAllIMEName(QWidget* widget)
{
    const imeItem* item = findImeItem(widget);
    if (!item)
        return {};
    chString strLast;
    chString strIMEName;
    chString* titles = &strLast;
    // Titles before the current input method go to strLast and those after it to strIMEName. With
    // abc, ABC and 123 installed and ABC current, these are " abc" and " 123", and the result "
    // 123 abc" starts with what the next switch brings.
    for (const Keymap* keymap : item->InstalledKeymaps()) {
        if (keymap == item->CurrentKeymap())
            titles = &strIMEName;
        else
            *titles = *titles + " " + keyMaps2Title(keymap);
    }
    app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "strLast(%s), strIMEName(%s)\n", strLast.c_str(), strIMEName.c_str());
    return strIMEName + strLast;
}

chString IMEManager::GetIMEFirstChar(const char* name, int key) const
{
    // Reads the table alone, so the input method need not be installed on an edit.
    const Keymap* keymap = name2Keys(name);
    const qKeySequence* sequence = keymap ? FindKeySequence(*keymap, key) : nullptr;
    return sequence ? sequence->GetKeyResult(1) : chString();
}

void IMEManager::SetNameFormat(QWidget* widget, bool on)
{
    if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QTextEdit*>(widget))
        app_log(LOG_INPUT_METHOD, LEVEL_TRACE, "SetNameFormat error\n");
    else if (imeItem* item = findImeItem(widget))
        item->SetNameFormat(on);
}

bool IMEManager::passEventToEdit(QObject* object, QEvent* event)
{
    // An object that is no widget casts to null, and as no item has a null host the event is
    // declined. Otherwise the item's filter is called directly and the edit itself does not
    // receive the event.
    imeItem* item = findImeItem(qobject_cast<QWidget*>(object));
    return item && event && item->eventFilter(object, event);
}

int IMEManager::getQTextEditMaxLength(QWidget* widget)
{
    const imeItem* item = findImeItem(widget);
    return item ? item->TextEditMaxLength() : -1;
}

bool IMEManager::setQTextEditMaxLength(QWidget* widget, int length)
{
    imeItem* item = findImeItem(widget);
    if (item)
        item->SetTextEditMaxLength(length);
    return item != nullptr;
}
