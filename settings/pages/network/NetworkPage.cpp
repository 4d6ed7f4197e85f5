/*
 * Checks fields in the order given and refuses at the first bad one.
 */
#include "settings/pages/network/NetworkPage.h"

bool CheckFields(InputDataErrorInfo& info, std::initializer_list<FieldCheck> checks)
{
    for (const FieldCheck& check : checks) {
        const QString text = check.edit->text().trimmed();
        // Empty text fails only where required; its format is not tested.
        if (text.isEmpty() ? check.required : !qLineEditUtility::IsFormatValid(text, check.type))
            return Refuse(info, check.message, check.edit);
    }
    return true;
}
