// The call centre behind the phone. The agent's state and the hoteling guest are kept in the settings store, and every
// request is answered through the delayed-reply mechanism, with the configured delay and failure code. A failure code
// of 408 stands for a server that does not answer, 403 for a login that the server refuses.

#include "simulator/services/CallCenter.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "settings/pages/common/Notes.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/services/Record.h"
#include "simulator/services/Requests.h"
#include "simulator/services/Reset.h"

#include <vector>

namespace {

constexpr int FAILURE_TIMEOUT = 408;
constexpr int FAILURE_REFUSED = 403;

// The whole stored state of the agent. Agent login and guest login share the user id and the
// auto-login flag, so the later of the two overwrites them.
struct Agent
{
    // AS_IDLE stands for signed out throughout the code below.
    ACD_STATUS status = AS_IDLE;
    ACD_STATUS initStatus = AS_AVAILABLE;
    std::string reason;
    std::string userId;
    bool autoLogin = false;
    bool guestLoggedIn = false;
};

const sim::Record<Agent> AGENT("CallCenter", {{"State", &Agent::status},
                                              {"InitialState", &Agent::initStatus},
                                              {"Reason", &Agent::reason},
                                              {"UserID", &Agent::userId},
                                              {"AutoLogin", &Agent::autoLogin},
                                              {"GuestLoggedIn", &Agent::guestLoggedIn}});

struct Reason
{
    std::string code;
    std::string text;
};

const sim::RecordList<std::vector<Reason>> REASONS("CallCenter.Reasons",
                                                   {{"Code", &Reason::code}, {"Text", &Reason::text}});
const sim::RecordList<std::list<DispCode>> DISPOSITION_CODES("CallCenter.DispositionCodes",
                                                             {{"Code", &DispCode::code}, {"Text", &DispCode::text}});
const sim::RecordList<std::list<Supervisor>> SUPERVISORS("CallCenter.Supervisors", {{"Name", &Supervisor::name},
                                                                                    {"Number", &Supervisor::number}});

// The reason that the next request to become unavailable carries. Like a server's session, it is not stored.
std::string g_reason;
// Holds the last login that was attempted, whatever came of it; empty until the first one and
// again after a reset.
std::optional<ACDLogin> g_lastLogin;
const sim::ResetHook g_reset([] {
    g_reason.clear();
    g_lastLogin.reset();
});

// The state after the action, or none when the server refuses it in this state.
std::optional<ACD_STATUS> NextStatus(const Agent& agent, ACD_ACTION action)
{
    const bool signedIn = agent.status != AS_IDLE;
    switch (action) {
    case AA_LOGIN:
        // A login is granted only from idle. An initial state other than AS_AVAILABLE, AS_WRAPUP
        // for example, leads to AS_UNAVAILABLE.
        return signedIn ? std::nullopt
                        : std::optional(agent.initStatus == AS_AVAILABLE ? AS_AVAILABLE : AS_UNAVAILABLE);
    // This action and the next two are granted from any state, AS_IDLE included.
    case AA_AVAIL:
        return AS_AVAILABLE;
    case AA_UNAVAIL:
        return AS_UNAVAILABLE;
    case AA_LOGOUT:
        return AS_IDLE;
    case AA_WRAPUP:
        return signedIn ? std::optional(AS_WRAPUP) : std::nullopt;
    }
    // Reached only by a value that matches none of the cases, which then counts as refused.
    return std::nullopt;
}

// Reports the state that the store holds now.
void ReportStatus()
{
    sim::PostMessage(ACD_MESSAGE_STATUS_CHANGE, 0, AGENT.Get().status);
}

// Runs when the reply is due and judges the action by the state stored at that moment, not by the
// one in force when the request was made.
void ChangeStatus(ACD_ACTION action, const std::string& reason, int failure)
{
    Agent agent = AGENT.Get();
    const std::optional<ACD_STATUS> next = NextStatus(agent, action);
    if (failure != 0 || !next) {
        app_log(LOG_SHELL, LEVEL_WARNING, "The call centre refused agent action %d (code %d)\n", action, failure);
    } else {
        agent.status = *next;
        // A reason belongs to the unavailable state alone, so entering any other state wipes the
        // stored one.
        agent.reason = *next == AS_UNAVAILABLE ? reason : std::string();
        if (!AGENT.Write(agent))
            app_log(LOG_SHELL, LEVEL_WARNING, "The agent state could not be stored\n");
    }
    // Sent after a refusal or a failed write too, so that the listener falls back to the state
    // that is really stored.
    ReportStatus();
}

// Ends a login while ACD is on. A failure is reported with its own message and leaves the stored
// agent alone; success is reported as a status change.
void FinishAgentLogin(const ACDLogin& login, int failure)
{
    if (failure != 0) {
        sim::PostMessage(failure == FAILURE_TIMEOUT ? ACD_MESSAGE_LOGIN_TIMEOUT : ACD_MESSAGE_LOGIN_FAILED, 0, failure);
        return;
    }
    Agent agent = AGENT.Get();
    // With useHost set the given user id is ignored and the stored one stays.
    if (!login.useHost)
        agent.userId = login.userId;
    agent.autoLogin = login.autoLogin;
    // An agent who is already signed in keeps the current state. The optional can be dereferenced
    // because NextStatus always gives a value for a login from AS_IDLE.
    if (agent.status == AS_IDLE)
        agent.status = *NextStatus(agent, AA_LOGIN);
    if (!AGENT.Write(agent)) {
        sim::PostMessage(ACD_MESSAGE_LOGIN_FAILED, 0, -1);
        return;
    }
    ReportStatus();
}

// Ends a login while ACD is off. It marks the guest as logged in but does not touch the agent's
// status. The record is filled in before the failure is looked at, which does no harm because it
// is written only for code 0.
void FinishGuestLogin(const ACDLogin& login, int failure)
{
    Agent agent = AGENT.Get();
    agent.userId = login.userId;
    agent.autoLogin = login.autoLogin;
    agent.guestLoggedIn = true;
    // A write that fails becomes code -1, which matches neither named code and so ends in the
    // general result message below.
    if (failure == 0 && !AGENT.Write(agent))
        failure = -1;
    if (failure == FAILURE_TIMEOUT) {
        sim::PostMessage(HOTELING_MESSAGE_REQ_TIMEOUT);
    } else if (failure == FAILURE_REFUSED) {
        sim::PostMessage(HOTELING_MESSAGE_LOGIN_REFUSED, 0, failure);
    } else if (failure != 0) {
        sim::PostMessage(HOTELING_MESSAGE_REQ_RESULT, 0, failure);
    } else {
        // Success takes two messages, one for the hoteling state and one for the result of the
        // login.
        sim::PostMessage(HOTELING_MESSAGE_STATUS_CHANGE, 0, 1);
        sim::PostMessage(CALLCENTER_MESSAGE_LOGIN_RESULT, 0, 1);
    }
}

// What the phone does with a call lies outside the simulator: it only says what went to the server.
bool SendForCall(const char* request, const char* what, const std::string& value, int callId)
{
    // The pointer in what is kept until the reply, so it must outlive this call; both callers pass
    // string literals. The value is copied. A failed request leaves only the log line and shows no
    // note.
    return sim::StartRequest(request, [what, value, callId](int failure) {
        app_log(LOG_SHELL, LEVEL_TRACE, "%s \"%s\" for call %d: code %d\n", what, value.c_str(), callId, failure);
        if (failure == 0)
            ShowNote(TranslateText(what) + ": " + QString::fromStdString(value));
    });
}

} // namespace

bool CallCenter_IsACDOn()
{
    return configParser_GetConfigInt("CallCenter.ACD") != 0;
}

int Get_ACDType()
{
    return configParser_GetConfigInt("CallCenter.Type");
}

ACD_STATUS ACD_GetAcdStatus()
{
    return AGENT.Get().status;
}

// Unlike the form without arguments, this one tells a failed read from a real state: it returns
// false and leaves the output as it was.
bool ACD_GetAcdStatus(ACD_STATUS* status)
{
    Agent agent;
    if (!status || !AGENT.Read(agent))
        return false;
    *status = agent.status;
    return true;
}

bool ACD_ReqChangeACDStatus(ACD_ACTION action)
{
    // The reason is copied when the request is made, so choosing another one before the reply does
    // not alter this request. It is not used up either and stays set for later ones.
    const std::string reason = action == AA_UNAVAIL ? g_reason : std::string();
    return sim::StartRequest("CallCenter.Status",
                             [action, reason](int failure) { ChangeStatus(action, reason, failure); });
}

bool CallCenter_IsUnavailReasonCodeOn()
{
    return configParser_GetConfigInt("CallCenter.ReasonCodeRequired") != 0;
}

const std::map<std::string, std::string>& ACD_GetReasonMap()
{
    // The map is shared by all callers and rebuilt on each call, so a reference from an earlier
    // call shows the new contents and its iterators are no longer valid. If a code is listed
    // twice, the later text wins.
    static std::map<std::string, std::string> reasons;
    reasons.clear();
    for (const Reason& reason : REASONS.Get())
        reasons[reason.code] = reason.text;
    return reasons;
}

void ACD_SetCurReason(const std::string& code)
{
    g_reason = code;
}

ACD_STATUS ACD_GetInitStatus()
{
    return AGENT.Get().initStatus;
}

bool ACD_GetInitStatus(ACD_STATUS* status)
{
    Agent agent;
    if (!status || !AGENT.Read(agent))
        return false;
    *status = agent.initStatus;
    return true;
}

bool ACD_SetInitStatus(ACD_STATUS status)
{
    Agent agent;
    if (!AGENT.Read(agent))
        return false;
    // Affects the next login only; the current status stays as it is.
    agent.initStatus = status;
    return AGENT.Write(agent);
}

void ACD_GetDispCodeList(std::list<DispCode>& codes)
{
    codes = DISPOSITION_CODES.Get();
}

bool CallCenter_SendDispCode(const std::string& code, int callId)
{
    return SendForCall("CallCenter.Disposition", "Disposition Code", code, callId);
}

void ACD_GetSupervisorList(std::list<Supervisor>& supervisors)
{
    supervisors = SUPERVISORS.Get();
}

bool CallCenter_EmergencyEscalation(const std::string& number, int callId)
{
    return SendForCall("CallCenter.Escalation", "Emergency Escalation", number, callId);
}

void Hoteling_GetUserId(std::string& userId)
{
    userId = AGENT.Get().userId;
}

bool Hoteling_IsAutoLogin()
{
    return AGENT.Get().autoLogin;
}

bool Hoteling_GetUserId(std::string* userId)
{
    Agent agent;
    if (!userId || !AGENT.Read(agent))
        return false;
    *userId = agent.userId;
    return true;
}

bool Hoteling_IsAutoLogin(bool* autoLogin)
{
    Agent agent;
    if (!autoLogin || !AGENT.Read(agent))
        return false;
    *autoLogin = agent.autoLogin;
    return true;
}

const std::optional<ACDLogin>& sim::LastCallCenterLogin()
{
    return g_lastLogin;
}

// The password goes to the server alone: it is neither stored nor logged.
bool CallCenter_Login(ACDLogin& login)
{
    // A second login is turned away while one is pending, before it can replace the remembered
    // attempt.
    if (sim::IsRequestPending("CallCenter.Login"))
        return false;
    g_lastLogin = login;
    const ACDLogin request{login.userId, {}, login.autoLogin, login.useHost};
    // Whether this is an agent or a guest login is settled now, so a change of the ACD setting
    // before the reply has no effect on it.
    if (CallCenter_IsACDOn())
        return sim::StartRequest("CallCenter.Login", [request](int failure) { FinishAgentLogin(request, failure); });
    return sim::StartRequest("CallCenter.Login", [request](int failure) { FinishGuestLogin(request, failure); });
}
