#include "platform/Hebrew.h"

#include "platform/Config.h"

bool CommonUnits_GetEnableHebrew()
{
    return configParser_GetConfigInt("EnableHebrew") != 0;
}
