// The shell's call-centre service: the ACD agent state and its codes, and the ACD and hoteling logins. Requests are
// only sent here; their outcomes come back later as queue messages.
#pragma once

#include <list>
#include <map>
#include <string>

enum ACD_STATUS : int {
    AS_IDLE = 0, // signed out
    AS_AVAILABLE = 1,
    AS_UNAVAILABLE = 2,
    AS_WRAPUP = 3,
};

enum ACD_ACTION : int {
    AA_LOGIN = 0,
    AA_AVAIL = 1,
    AA_UNAVAIL = 2,
    AA_LOGOUT = 3,
    AA_WRAPUP = 4,
};

// The kinds of call centre that Get_ACDType() names.
enum ACD_TYPE : int {
    ACD_TYPE_COMMON = 0,
    ACD_TYPE_HOST_USER = 1, // a login always uses the host's user
    ACD_TYPE_EXTENDED = 2,  // offers sign-in and wrap-up, auto login and the host's user
};

// lParam: the new ACD_STATUS. Also sent after a refused change, with the state that stays.
constexpr unsigned ACD_MESSAGE_STATUS_CHANGE = 2535;
// A hoteling guest has logged in or out.
constexpr unsigned HOTELING_MESSAGE_STATUS_CHANGE = 2538;
// lParam: 0 when a hoteling request succeeded, else its failure code.
constexpr unsigned HOTELING_MESSAGE_REQ_RESULT = 2539;
constexpr unsigned HOTELING_MESSAGE_REQ_TIMEOUT = 2540;
constexpr unsigned HOTELING_MESSAGE_LOGIN_REFUSED = 2541;
// lParam: 1 when the login has ended with the phone logged in.
constexpr unsigned CALLCENTER_MESSAGE_LOGIN_RESULT = 2546;
// lParam: the failure code.
constexpr unsigned ACD_MESSAGE_LOGIN_FAILED = 2547;
constexpr unsigned ACD_MESSAGE_LOGIN_TIMEOUT = 2548;

struct DispCode
{
    std::string code;
    std::string text;
};

struct Supervisor
{
    std::string name;
    std::string number;
};

struct ACDLogin
{
    std::string userId;
    std::string password; // empty: the one the service keeps
    bool autoLogin = false;
    bool useHost = false;
};

// True when the phone works as an ACD agent; false when it serves hoteling guests.
bool CallCenter_IsACDOn();
int Get_ACDType();
ACD_STATUS ACD_GetAcdStatus();
// The same for a caller that says when it cannot be read: false, with the out-parameter untouched, then.
[[nodiscard]] bool ACD_GetAcdStatus(ACD_STATUS* status);
// False when the request could not be sent.
bool ACD_ReqChangeACDStatus(ACD_ACTION action);
// Going unavailable needs a reason code.
bool CallCenter_IsUnavailReasonCodeOn();
// From reason code to reason text.
const std::map<std::string, std::string>& ACD_GetReasonMap();
// The code that the next request for AA_UNAVAIL carries.
void ACD_SetCurReason(const std::string& code);

// The state that an agent takes on signing in.
ACD_STATUS ACD_GetInitStatus();
// The same for a caller that says when it cannot be read: false, with the out-parameter untouched, then.
[[nodiscard]] bool ACD_GetInitStatus(ACD_STATUS* status);
[[nodiscard]] bool ACD_SetInitStatus(ACD_STATUS status);

void ACD_GetDispCodeList(std::list<DispCode>& codes);
bool CallCenter_SendDispCode(const std::string& code, int callId);
void ACD_GetSupervisorList(std::list<Supervisor>& supervisors);
bool CallCenter_EmergencyEscalation(const std::string& number, int callId);

void Hoteling_GetUserId(std::string& userId);
bool Hoteling_IsAutoLogin();
// The same for a caller that says when they cannot be read: false, with the out-parameter untouched, then.
[[nodiscard]] bool Hoteling_GetUserId(std::string* userId);
[[nodiscard]] bool Hoteling_IsAutoLogin(bool* autoLogin);
// True when the request was sent; its outcome follows by message.
bool CallCenter_Login(ACDLogin& login);
