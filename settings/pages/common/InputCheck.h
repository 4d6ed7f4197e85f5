// The steps of a page's IsInputDataValid().
#pragma once

#include "platform/SubPage.h"

// Reports the English message and the field to focus. Always false, which is IsInputDataValid()'s answer then.
bool Refuse(InputDataErrorInfo& info, const char* message, QWidget* field);
