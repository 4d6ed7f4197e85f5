// The controller of the interface language. Names are those of the installed language files.
#pragma once

#include "platform/Singleton.h"

#include <list>
#include <string>

struct LanguageItemData
{
    std::string name;        // what the language is known by, and what is stored
    std::string displayName; // the language's own name for itself
    std::string filePath;
};

struct LanguageItemListData
{
    std::list<LanguageItemData> items;
};

namespace NS_SETTING {

class CLanguageController : public Singleton<CLanguageController>
{
public:
    [[nodiscard]] bool GetLanguageList(LanguageItemListData* list) const;
    std::string GetCurrentLanguage() const;
    // Stores the choice and shows the interface in that language at once.
    [[nodiscard]] bool SetCurrentLanguage(const std::string& name);
};

} // namespace NS_SETTING
