// The hosted-PBX feature services: each sends its requests to the account's server and returns at once, keeps the
// last answer per account, and reports the outcome later by message, always: a server that does not answer in time is
// reported as a failure, so that a page never waits for ever. A failure message carries the failure code in
// wParam (XSI_WRONG_PASSWORD when the XSI password was refused) and the account in lParam. Texts are UTF-8.
#pragma once

#include "platform/HostedPbx.h"

#include <string>

// The three messages of one service: its change was made, its answer to a query is ready, a request failed.
struct XsiMessageIds
{
    unsigned setDone;
    unsigned queryResult;
    unsigned failed;
};

enum XSI_MESSAGE : unsigned {
    // Caller-id privacy: the state answers carry the state in wParam (0 off) and the account in lParam.
    CLID_MESSAGE_ANONYMOUS_CALL_SET = 2579,
    AC_STATE_RESULT = 2580,
    CLID_MESSAGE_REJECTION_SET = 2581,
    ACR_STATE_RESULT = 2582,
    CLID_MESSAGE_REQUEST_FAILED = 2583,

    RO_MESSAGE_SET_DONE = 2590,
    RO_MESSAGE_QUERY_RESULT = 2591,
    RO_MESSAGE_REQUEST_FAILED = 2592,

    MBLT_MESSAGE_SET_DONE = 2688,
    MBLT_MESSAGE_QUERY_RESULT = 2689,
    MBLT_MESSAGE_REQUEST_FAILED = 2690,

    GNF_MESSAGE_SET_DONE = 2699,
    GNF_MESSAGE_QUERY_RESULT = 2700,
    GNF_MESSAGE_REQUEST_FAILED = 2701,
};

constexpr XsiMessageIds RO_MESSAGES{RO_MESSAGE_SET_DONE, RO_MESSAGE_QUERY_RESULT, RO_MESSAGE_REQUEST_FAILED};
constexpr XsiMessageIds MBLT_MESSAGES{MBLT_MESSAGE_SET_DONE, MBLT_MESSAGE_QUERY_RESULT, MBLT_MESSAGE_REQUEST_FAILED};
constexpr XsiMessageIds GNF_MESSAGES{GNF_MESSAGE_SET_DONE, GNF_MESSAGE_QUERY_RESULT, GNF_MESSAGE_REQUEST_FAILED};

// Each service's query and set return false when the request could not be sent; its failure message follows then too.
// A getter gives the default record until an answer for the account has come.

struct SRemoteOffice
{
    bool bActive = false;
    std::string strPhoneNumber; // where the calls are sent
};

bool RO_QueryRemoteOffice(int accountId);
void RO_GetRemoteOfficeInfo(SRemoteOffice& record, int accountId);
bool RO_SetRemoteOffice(bool enable, const char* number, int accountId);
void RO_CancelRequest();

// What the group's night forwarding does to the user's calls, and the schedules that steer it. Read only.
struct SGroupNightForward
{
    std::string strUserNightFwdMode;
    std::string strHolidaySchedule;
    std::string strHolidayScheduleLevel; // whether the schedule is the group's or the user's own
    std::string strBusinessHours;
    std::string strBusinessHoursLevel;
    std::string strForwarTarget;
};

bool GNF_QueryGnf(int accountId);
void GNF_GetGnfInfo(SGroupNightForward& record, int accountId);
void GNF_CancelRequest();

enum MOBILITY_RING : int { MOBILITY_RING_FIXED = 0, MOBILITY_RING_MOBILE = 1, MOBILITY_RING_BOTH = 2 };

struct SMobility
{
    bool bActive = false;
    int iPhoneToRing = MOBILITY_RING_FIXED;
    std::string strMobileNumber;
    bool bAlertClickToDial = false;
    bool bAlertGroupPaging = false;
    bool bDiversionInhibitor = false;
    bool bAnswerConfirmation = false;
    bool bServerCallControl = false; // the server, not the phone, runs the call control services
};

bool MBLT_QueryMobility(int accountId);
void MBLT_GetMobilityInfo(SMobility& record, int accountId);
bool MBLT_SetMobility(const SMobility& record, int accountId);
void MBLT_CancelRequest();

// Caller-id privacy: whether the server hides the user's number (anonymous call), and whether it turns away callers
// who hide theirs (anonymous call rejection). The two share the failure message and the cancel.
bool CLID_QueryAnonymousCallState(int accountId);
bool CLID_GetAnonymousCallState(int accountId);
bool CLID_SetAnonymousCallState(bool on, int accountId);
bool CLID_QueryAnonymousCallRejectionState(int accountId);
bool CLID_GetAnonymousCallRejectionState(int accountId);
bool CLID_SetAnonymousCallRejectonState(bool on, int accountId);
void CLID_CancelRequest();
