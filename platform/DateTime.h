// The controller of the phone's clock settings: where the time comes from, how it is written, and the clock itself.
// Texts are UTF-8.
#pragma once

#include "platform/Singleton.h"

#include <ctime>
#include <list>
#include <string>

enum DateAndTimeType : int { DATE_TIME_MANUAL = 0, DATE_TIME_SNTP = 1 };

enum DaylightSaving : int { DAYLIGHT_SAVING_DISABLED = 0, DAYLIGHT_SAVING_ENABLED = 1, DAYLIGHT_SAVING_AUTO = 2 };

struct DateTimeGeneralData
{
    int type = -1;        // DateAndTimeType
    std::string timeZone; // a name of the time-zone list
    std::string ntpServer1;
    std::string ntpServer2;
    int daylightSaving = -1; // DaylightSaving
};

struct TimeZoneListData
{
    std::list<std::string> names;
};

struct DateAndTimeFormatData
{
    int dateFormat = -1; // 0 to 6, in the order of the date format page
    int timeFormat = -1; // 1 the 24-hour clock, 0 the 12-hour clock
};

struct DateTimeDHCPData
{
    bool fromDhcp = false;
};

namespace NS_SETTING {

class CDateAndTimeController : public Singleton<CDateAndTimeController>
{
public:
    void ReloadTimeZoneList();
    void GetTimeZoneList(TimeZoneListData* list) const;

    [[nodiscard]] bool GetGeneralData(DateTimeGeneralData* data);
    [[nodiscard]] bool SetGeneralData(const DateTimeGeneralData& data);
    [[nodiscard]] bool GetDateAndTimeFormat(DateAndTimeFormatData* data);
    [[nodiscard]] bool SetDateAndTimeFormat(const DateAndTimeFormatData& data);
    [[nodiscard]] bool GetDHCPData(DateTimeDHCPData* data);
    [[nodiscard]] bool SetDHCPData(const DateTimeDHCPData& data);

    // The phone's time, in seconds since 1970 as its clock shows it (see netGetLocalTime()).
    unsigned GetLocalTime() const;
    // The fields of the time as typed: tm_mon 1 to 12 and tm_year the full year. False for a time that does not exist.
    [[nodiscard]] bool SetLocalTime(const tm& time);

private:
    TimeZoneListData m_timeZones;
};

} // namespace NS_SETTING
