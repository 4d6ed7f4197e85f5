// The hosted PBX's Anywhere service: the locations, besides the phone, at which an account's calls may ring. The
// service keeps the current account, sends the requests, caches what the server answers and reports by message.
// Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

struct SAYWLocation
{
    std::string strServerText;  // the server's own, passed along unread
    std::string strPhoneNumber; // the key of the location in every request
    std::string strCountryCode; // without a leading plus sign
    std::string strName;
    std::string strOutboundAlternateNumber;
    bool bActive = false;
    bool bDiversionInhibitor = false;
    bool bAnswerConfirmation = false;
    bool bBroadworksCallControl = false;
};

struct SAYWLocationArray
{
    int iTotal = 0; // the service's own
    std::vector<SAYWLocation> vecLocations;
};

// The results, each posted once the cache holds what it reports.
constexpr unsigned MSG_ANYWHERE_LIST_RESULT = 2568;
constexpr unsigned MSG_ANYWHERE_FAILED = 2569; // wParam the ANYWHERE_ACTION, lParam the error code
constexpr unsigned MSG_ANYWHERE_DELETE_DONE = 2571;
constexpr unsigned MSG_ANYWHERE_ADD_DONE = 2572;
constexpr unsigned MSG_ANYWHERE_MODIFY_DONE = 2573;
constexpr unsigned MSG_ANYWHERE_EXIST_RESULT = 2574; // wParam 1 when the location exists
constexpr unsigned MSG_ANYWHERE_DETAIL_RESULT = 2575;

// The request that failed.
enum ANYWHERE_ACTION : int {
    ANYWHERE_ACTION_QUERY_LIST = 1,
    ANYWHERE_ACTION_QUERY_LOCATION = 2, // its detail, or whether it exists
    ANYWHERE_ACTION_DELETE = 3,
    ANYWHERE_ACTION_ADD = 4,
    ANYWHERE_ACTION_MODIFY = 5,
};

// The error code of an add whose number is a location already; the others are the server's.
constexpr int ANYWHERE_ERROR_LOCATION_EXISTS = 0;

// The account of the following requests and of the cache's answers.
void AnyWhere_SetLineID(int accountId);
int AnyWhere_GetLineID();

// Each request returns at once. False when it could not be sent; the failure message follows then too.
bool AnyWhere_RequestAllLocationList();
bool AnyWhere_RequestLocationDetail(const std::string& number);
bool AnyWhere_RequestQueryLocationExist(const std::string& number);
bool AnyWhere_RequestAddLocation(const SAYWLocation& location);
// The number names the location; a record with an empty country code keeps the stored one.
bool AnyWhere_RequestModifyLocation(const std::string& number, const SAYWLocation& location);
bool AnyWhere_RequestDeleteLocation(const std::string& number);
bool AnyWhere_RequestDeleteAllLocation();
// Replaces the locations of the numbers, in order, by those of the array.
bool AnyWhere_RequestModifyMutilLocations(std::vector<std::string>& numbers, SAYWLocationArray& locations);
// No message follows for the requests that these drop.
void AnyWhere_CancelLatestRequest();
void AnyWhere_CancelAllRequest();

// The cache, which holds the last answers for the current account.
int AnyWhere_GetCachedLocationCount();
bool AnyWhere_GetCachedLocationInfoByNumber(const std::string& number, SAYWLocation& out);
void AnyWhere_GetAllLocationsQueryResultList(SAYWLocationArray& out);
void AnyWhere_GetLocationDetailQueryResult(SAYWLocation& out);
// Whether the number is one of the cached locations.
bool AnyWhere_CheckNumberExit(const std::string& number);
