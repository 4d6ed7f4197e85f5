#include "platform/Language.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "lib/ETLLib/_chString.h"
#include "platform/Config.h"
#include "simulator/shell/Shell.h"

namespace {

constexpr char LANGUAGE_KEY[] = "LanguageGuiLang";

} // namespace

bool NS_SETTING::CLanguageController::GetLanguageList(LanguageItemListData* list) const
{
    CLangInfoArray languages;
    if (!list || !CLanguageHelper::GetAllLangInfo(languages))
        return false;
    list->items.clear();
    for (const CLangInfo& info : languages)
        list->items.push_back({info.strLanguageName.c_str(), info.strDisplayName.c_str(), info.strFilePath.c_str()});
    return true;
}

std::string NS_SETTING::CLanguageController::GetCurrentLanguage() const
{
    return configParser_GetConfigString(LANGUAGE_KEY);
}

bool NS_SETTING::CLanguageController::SetCurrentLanguage(const std::string& name)
{
    chString path;
    if (!CLanguageHelper::GetFilePathByLanguage(path, name.c_str()) ||
        !configParser_SetConfigString(LANGUAGE_KEY, name))
        return false;
    sim::ApplyLanguage();
    return true;
}
