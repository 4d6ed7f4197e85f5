#include "platform/System.h"

int CommonAPI_GetPhoneType()
{
    return PHONE_TYPE_TOUCH;
}
