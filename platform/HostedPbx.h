// The hosted-PBX server behind each SIP account, reached through its XSI interface: whether an account has one, and
// the XSI password that the phone sends it. The feature services that talk to the server are in XsiServices.h.
#pragma once

// The failure code with which the server refuses the XSI password.
constexpr unsigned XSI_WRONG_PASSWORD = 401;

// Nonzero when the account is set up for XSI. An unknown account has no XSI.
int BWCallControl_IsAccountXSIEnable(int accountId);
// Stores the password (UTF-8) for the account; the next request of that account sends it. False when it could not be
// stored.
bool BWCallControl_SetAccountXSIPassword(const char* password, int accountId);
// Nonzero when the server accepts the number (UTF-8): 1 to maxLength digits, '*' or '#', with an optional leading '+'.
int BWCallControl_CheckPhoneNumberValid(const char* number, int maxLength);

class CBaseHelper
{
public:
    // Nonzero when a request may be sent now; zero when the account's XSI password has to be asked for first.
    static int IsXsiAvailable(int accountId);
};
