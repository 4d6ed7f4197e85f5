#include "settings/pages/common/InputCheck.h"

#include "UICommon/UIKernel/LanguageHelper.h"

bool Refuse(InputDataErrorInfo& info, const char* message, QWidget* field)
{
    info = {TranslateText(message), field};
    return false;
}
