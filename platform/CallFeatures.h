// The controllers of the call features. Texts are UTF-8.
#pragma once

#include "platform/Account.h"
#include "platform/Singleton.h"

#include <array>
#include <list>
#include <string>

struct CallWaitingData
{
    bool enabled = false;
    bool playTone = false;
    std::string onCode;
    std::string offCode;
};

// Automatic answering, as it is read and written one line at a time.
struct AutoAnswerData
{
    std::array<bool, MAX_ACCOUNT_NUM> enabled{}; // by line: 0 is line 1
    int lineIndex = -1;                          // the line a written record is for; -1 in one that is read
};

struct AdvancedCallFeatureAutoRedialData
{
    bool enabled = false;
    int interval = -1;
    int times = -1;
};

struct AdvancedCallFeatureHotlineData
{
    std::string number;
    int delay = -1; // seconds
};

struct AdvancedCallFeatureCallCompletionData
{
    bool enabled = false;
};

enum KEY_AS_SEND : int { KEY_AS_SEND_DISABLED = 0, KEY_AS_SEND_POUND = 1, KEY_AS_SEND_STAR = 2 };

struct AdvancedCallFeatureGeneralData
{
    int keyAsSend = -1; // a KEY_AS_SEND
    bool historyRecord = false;
};

struct IntercomData
{
    bool allow = false;
    bool mute = false;
    bool tone = false;
    bool barge = false;
};

// An account as a choice of accounts lists it.
struct AccountData
{
    std::string accountName; // as the phone shows it
    int accountId = -1;
};

using AccountItemListData = std::list<AccountData>;

namespace NS_SETTING {

class CCallWaitingController : public Singleton<CCallWaitingController>
{
public:
    [[nodiscard]] bool GetCallWaitingData(CallWaitingData* out) const;
    [[nodiscard]] bool SetCallWaitingData(const CallWaitingData& data);
};

// A line is named by the click action of its menu entry, such as "OpenSubPage(auto_answer_line_3)" for line 3.
class CAutoAnswerController : public Singleton<CAutoAnswerController>
{
public:
    // Fills in the line's own flag.
    [[nodiscard]] bool GetAutoAnswerDataByClickAction(AutoAnswerData* out, const std::string& clickAction) const;
    // Stores the line's own flag; the record's other flags are not looked at.
    [[nodiscard]] bool SetAutoAnswerDataByClickAction(const std::string& clickAction, const AutoAnswerData& data);
};

class CAdvancedCallFeatureController : public Singleton<CAdvancedCallFeatureController>
{
public:
    [[nodiscard]] bool GetAutoRedialData(AdvancedCallFeatureAutoRedialData* out) const;
    [[nodiscard]] bool SetAutoRedialData(const AdvancedCallFeatureAutoRedialData& data);
    [[nodiscard]] bool GetHotlineData(AdvancedCallFeatureHotlineData* out) const;
    [[nodiscard]] bool SetHotlineData(const AdvancedCallFeatureHotlineData& data);
    [[nodiscard]] bool GetCallCompletionData(AdvancedCallFeatureCallCompletionData* out) const;
    [[nodiscard]] bool SetCallCompletionData(const AdvancedCallFeatureCallCompletionData& data);
    [[nodiscard]] bool GetGeneralData(AdvancedCallFeatureGeneralData* out) const;
    [[nodiscard]] bool SetGeneralData(const AdvancedCallFeatureGeneralData& data);
    // The valid accounts, in the order of their ids.
    [[nodiscard]] bool GetValidAccountList(AccountItemListData* out) const;
    // The account used when the user picks none.
    int GetDefaultAccountID() const;
    // False for an account that is not valid, or when the choice cannot be stored.
    [[nodiscard]] bool SetDefaultAccount(int accountId);
};

class CIntercomController : public Singleton<CIntercomController>
{
public:
    [[nodiscard]] bool GetIntercomData(IntercomData* out) const;
    [[nodiscard]] bool SetIntercomData(const IntercomData& data);
};

} // namespace NS_SETTING
