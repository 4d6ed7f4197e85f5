#include "platform/Telephony.h"

#include "simulator/shell/Notes.h"

int CallManager_GetCurrentType()
{
    return CALL_TYPE_NONE;
}

bool CallManagerLogic_IsInDial()
{
    return false;
}

void XmlBrowserUI_LinekeyCallOut(int /*key*/)
{
    sim::ShowNotSimulated("Calls");
}

void CallLogUI_EnterUI(int type, int /*page*/)
{
    sim::ShowNotSimulated(type == CALL_LOG_NETWORK ? "Network Call Log" : "History");
}

// The call log and the directory have no window here that would have to be left.
void CallLogUI_Exit() {}
void DM_ExitDirectory() {}
