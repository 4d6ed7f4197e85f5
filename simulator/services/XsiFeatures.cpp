// The remote office, group night forward, mobility and caller-id privacy services of the hosted-PBX server.
#include "simulator/services/XsiServer.h"

namespace {

constexpr XsiMessageIds ANONYMOUS_CALL_MESSAGES{CLID_MESSAGE_ANONYMOUS_CALL_SET, AC_STATE_RESULT,
                                                CLID_MESSAGE_REQUEST_FAILED};
constexpr XsiMessageIds REJECTION_MESSAGES{CLID_MESSAGE_REJECTION_SET, ACR_STATE_RESULT, CLID_MESSAGE_REQUEST_FAILED};
constexpr char CALLER_ID[] = "CallerId";

struct PrivacyState
{
    bool on = false;
};

sim::XsiService<SRemoteOffice>
    g_remoteOffice("RemoteOffice", {{"Active", &SRemoteOffice::bActive}, {"Number", &SRemoteOffice::strPhoneNumber}},
                   RO_MESSAGES);

sim::XsiService<SGroupNightForward>
    g_nightForward("GroupNightForward",
                   {{"Mode", &SGroupNightForward::strUserNightFwdMode},
                    {"HolidaySchedule", &SGroupNightForward::strHolidaySchedule},
                    {"HolidayScheduleLevel", &SGroupNightForward::strHolidayScheduleLevel},
                    {"BusinessHours", &SGroupNightForward::strBusinessHours},
                    {"BusinessHoursLevel", &SGroupNightForward::strBusinessHoursLevel},
                    {"Target", &SGroupNightForward::strForwarTarget}},
                   GNF_MESSAGES);

sim::XsiService<SMobility> g_mobility("Mobility",
                                      {{"Active", &SMobility::bActive},
                                       {"PhoneToRing", &SMobility::iPhoneToRing},
                                       {"Number", &SMobility::strMobileNumber},
                                       {"AlertClickToDial", &SMobility::bAlertClickToDial},
                                       {"AlertGroupPaging", &SMobility::bAlertGroupPaging},
                                       {"DiversionInhibitor", &SMobility::bDiversionInhibitor},
                                       {"AnswerConfirmation", &SMobility::bAnswerConfirmation},
                                       {"ServerCallControl", &SMobility::bServerCallControl}},
                                      MBLT_MESSAGES);

unsigned StateParam(const PrivacyState& state)
{
    return state.on ? 1 : 0;
}

sim::XsiService<PrivacyState> g_anonymousCall("CallerId.AnonymousCall", {{"Active", &PrivacyState::on}},
                                              ANONYMOUS_CALL_MESSAGES, StateParam);
sim::XsiService<PrivacyState> g_rejection("CallerId.Rejection", {{"Active", &PrivacyState::on}}, REJECTION_MESSAGES,
                                          StateParam);

} // namespace

bool RO_QueryRemoteOffice(int accountId)
{
    return g_remoteOffice.Query(accountId);
}

void RO_GetRemoteOfficeInfo(SRemoteOffice& record, int accountId)
{
    record = g_remoteOffice.Cached(accountId);
}

bool RO_SetRemoteOffice(bool enable, const char* number, int accountId)
{
    return g_remoteOffice.Set(accountId, {enable, number ? number : ""});
}

void RO_CancelRequest()
{
    g_remoteOffice.Cancel();
}

bool GNF_QueryGnf(int accountId)
{
    return g_nightForward.Query(accountId);
}

void GNF_GetGnfInfo(SGroupNightForward& record, int accountId)
{
    record = g_nightForward.Cached(accountId);
}

void GNF_CancelRequest()
{
    g_nightForward.Cancel();
}

bool MBLT_QueryMobility(int accountId)
{
    return g_mobility.Query(accountId);
}

void MBLT_GetMobilityInfo(SMobility& record, int accountId)
{
    record = g_mobility.Cached(accountId);
}

bool MBLT_SetMobility(const SMobility& record, int accountId)
{
    return g_mobility.Set(accountId, record);
}

void MBLT_CancelRequest()
{
    g_mobility.Cancel();
}

bool CLID_QueryAnonymousCallState(int accountId)
{
    return g_anonymousCall.Query(accountId);
}

bool CLID_GetAnonymousCallState(int accountId)
{
    return g_anonymousCall.Cached(accountId).on;
}

bool CLID_SetAnonymousCallState(bool on, int accountId)
{
    return g_anonymousCall.Set(accountId, {on});
}

bool CLID_QueryAnonymousCallRejectionState(int accountId)
{
    return g_rejection.Query(accountId);
}

bool CLID_GetAnonymousCallRejectionState(int accountId)
{
    return g_rejection.Cached(accountId).on;
}

bool CLID_SetAnonymousCallRejectonState(bool on, int accountId)
{
    return g_rejection.Set(accountId, {on});
}

void CLID_CancelRequest()
{
    sim::CancelXsiRequests(CALLER_ID);
}
