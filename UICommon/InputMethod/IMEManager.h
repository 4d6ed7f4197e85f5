// The registry of the keypad input methods and of the edits that they are installed on. Pages use it through the
// functions of InputMethod.h, which say what each operation does.
#pragma once

#include "UICommon/InputMethod/ImeItem.h"
#include "UICommon/InputMethod/KeyTable.h"

class IMEManager
{
public:
    // Null for a widget without input methods.
    imeItem* findImeItem(const QWidget* widget);

    void InstallIME(QWidget* widget, const char* list);
    void UninstallIME(QWidget* widget);

    const Keymap* name2Keys(const char* name) const;
    // The name of Hebrew carries a translation marker.
    chString keyMaps2Name(const Keymap* keymap) const;
    chString keyMaps2Title(const Keymap* keymap) const;
    bool IsIMEExist(const char* name, const imeItem* item) const;

    void SetCurrentIME(QWidget* widget, const char* name);
    chString Shift2NextIME(QWidget* widget);
    chString GetCurrentIMEName(QWidget* widget);
    chString GetCurrentIMETitle(QWidget* widget);
    chString GetAllIMEName(QWidget* widget);
    chString GetIMEFirstChar(const char* name, int key) const;

    void SetNameFormat(QWidget* widget, bool on);
    bool passEventToEdit(QObject* object, QEvent* event);
    int getQTextEditMaxLength(QWidget* widget);
    bool setQTextEditMaxLength(QWidget* widget, int length);

private:
    using ItemList = ETL_ListHelper::chObjList_dynamic<imeItem, 16>;

    friend IMEManager& getIMEManager();
    IMEManager();

    ItemList::iterator PositionOf(const QWidget* widget);
    imeItem& getIMEItem(QWidget* widget);
    void EraseItem(const QWidget* widget);

    KeymapsByName m_mapKeymaps; // Never changed after construction, so the items may point into it.
    ItemList m_listItems;
};

// The first call reads the key table.
IMEManager& getIMEManager();
