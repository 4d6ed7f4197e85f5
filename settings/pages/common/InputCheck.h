// The steps of a page's IsInputDataValid().
#pragma once

#include "platform/SubPage.h"
#include "settings/frame/LineEditUtility.h"

// Reports the English message and the field to focus. Always false, which is IsInputDataValid()'s answer then.
bool Refuse(InputDataErrorInfo& info, const char* message, QWidget* field);

struct FieldCheck
{
    QLineEdit* edit;
    EDIT_TYPE type;
    const char* message;
    bool required = true;
};

// Reports the first field that is missing or malformed. A field of blanks counts as missing.
bool CheckFields(InputDataErrorInfo& info, std::initializer_list<FieldCheck> checks);
