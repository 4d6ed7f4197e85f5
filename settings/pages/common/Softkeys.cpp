#include "settings/pages/common/Softkeys.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/LanguageHelper.h"

void SetSoftkey(CSoftKeyBarData& key, const char* action, const char* title, const char* icon)
{
    key.action = action;
    key.title = TranslateText(title);
    key.icon = QString::fromStdString(ThemePath(std::string("common/softkey/") + icon));
}

void RemoveSoftkey(CSoftKeyBarData& key)
{
    key.action.clear();
    key.title.clear();
}
