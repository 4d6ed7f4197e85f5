// The shell's hot desking: a user takes the phone over with their own SIP account.
#pragma once

#include <string>

// Texts are UTF-8.
struct HotDeskBaseData
{
    std::string registerName;
    std::string userName;
    std::string password;
    std::string outboundProxy;
    std::string sipServer1;
    std::string sipServer2;
    bool outboundEnabled = false;
};

// True while the phone's logon wizard runs.
bool hotDesking_IsLogonWizard();
// False, with the record untouched, when the stored values could not be read.
[[nodiscard]] bool HotDesk_Data(HotDeskBaseData& data);
// Stores the record and applies it. True once it is stored.
[[nodiscard]] bool HotDesk_Save(const HotDeskBaseData& data);
