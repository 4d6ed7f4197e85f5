#include "settings/pages/common/InputCheck.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/Notes.h"

#include <QLineEdit>

bool Refuse(InputDataErrorInfo& info, const char* message, QWidget* field)
{
    info = {TranslateText(message), field};
    KeepFailureNote(info.message);
    return false;
}

bool CheckFields(InputDataErrorInfo& info, std::initializer_list<FieldCheck> checks)
{
    for (const FieldCheck& check : checks) {
        const QString text = check.edit->text().trimmed();
        if (text.isEmpty() ? check.required : !qLineEditUtility::IsFormatValid(text, check.type))
            return Refuse(info, check.message, check.edit);
    }
    return true;
}
