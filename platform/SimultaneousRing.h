// The hosted PBX's simultaneous ring service: the numbers that ring together with an account's phone. The service
// sends the requests, keeps the last record per account and reports by message. Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

constexpr int SIMULTANEOUS_RING_MAX_NUMBERS = 10;

struct SSimRingLocation
{
    bool bAnswerConfirmation = false;
    std::string strNumber;
};

struct SSimultaneousRing
{
    bool bActive = false;
    bool bDoNotRingIfOnCall = true; // the server's own, sent back as it was read
    std::vector<SSimRingLocation> vecLocations;
};

constexpr unsigned MSG_SIMULTANEOUS_RING_SET_DONE = 2601;
constexpr unsigned MSG_SIMULTANEOUS_RING_QUERY_RESULT = 2602;
constexpr unsigned MSG_SIMULTANEOUS_RING_FAILED = 2603; // wParam the error code, lParam the account

// Account -1 stands for the account last queried.
// Fills the record with what the service last received for the account; the default record before that.
void SRP_GetSimultaneousRingInfo(SSimultaneousRing& out, int accountId);
// These return at once. False when the request could not be sent; the failure message follows then too.
bool SRP_QuerySimultaneousRing(int accountId);
bool SRP_SetSimultaneousRing(const SSimultaneousRing& record, int accountId);
// No message follows for the request that this drops.
void SRP_CancelRequest();
// Whether the number is in the list that the service holds for the account last queried.
bool SRP_CheckNumberExit(const char* number);
