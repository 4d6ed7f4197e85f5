// Calls, the call log and the directory: the parts of the phone beside the settings.
#pragma once

#include <string>

enum CALL_TYPE : int { CALL_TYPE_DIAL = 0, CALL_TYPE_NONE = 1, CALL_TYPE_TALK = 2 };

int CallManager_GetCurrentType();
bool CallManagerLogic_IsInDial();
void XmlBrowserUI_LinekeyCallOut(int key);

enum CALL_LOG_TYPE : int { CALL_LOG_LOCAL = 100, CALL_LOG_NETWORK = 101 };

void CallLogUI_EnterUI(int type, int page);
void CallLogUI_Exit();
void DM_ExitDirectory();

enum DIRECTORY_TYPE : int { DIRECTORY_NETWORK = 4 };

// Repeat the request that the server refused, with a new XSI password.
void DM_RetryChgPwdRuest(int type, const std::string& password);
void CallLogUI_RetryChgPwdRuest(int type, const std::string& password);
