/*
 * Turns times into display text, in the date and time formats that the configuration holds.
 * Timet2String() and Timet2DetailString() break a time down into local fields and join the results
 * of DateText() and ClockText(). Those read the settings on each call, so a change shows in the
 * next text. Names that went through Marked() still carry markers, which ParseLangText() has to
 * replace before the text is shown.
 */
#include "UICommon/UIKernel/TimeText.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "lib/ETLLib/_chString.h"
#include "platform/Clock.h"
#include "platform/Config.h"
#include "platform/Log.h"

#include <QDateTime>

#include <cstdio>
#include <optional>

using ETL_StringHelper::fmtString;

namespace {

// The setting "LocalTimeDateFormatType" is compared with these values, so reordering them changes
// what a stored number selects.
enum DATE_FORMAT : int {
    DATE_WWW_MMM_DD,
    DATE_DD_MMM_YYYY_DASHED,
    DATE_YYYY_MM_DD,
    DATE_DD_MM_YYYY,
    DATE_MM_DD_YY,
    DATE_DD_MMM_YYYY,
    DATE_WWW_DD_MMM,
};
enum TIME_FORMAT : int { TIME_12_HOUR, TIME_24_HOUR };
enum class LeadingWeekday { Plain, Marked };

constexpr int NOON = 12;
constexpr int TM_FIRST_YEAR = 1900;
constexpr long SECONDS_PER_DAY = 86400;
constexpr long SECONDS_PER_WEEK = 7 * SECONDS_PER_DAY;

// The count is deduced from the list passed in, so the range check follows when names are added.
// The names are literals and outlive that list.
template <int COUNT>
const char* NameAt(const char* const (&names)[COUNT], int index, const char* fallback)
{
    return index >= 0 && index < COUNT ? names[index] : fallback;
}

std::string Marked(const char* text)
{
    return GetLanguageHelper()->TranslateText(text).toStdString();
}

// localtime() returns a shared buffer that a later call may overwrite, so the fields are copied
// out. A time it cannot represent gives nothing.
std::optional<tm> BreakDown(time_t time)
{
    const tm* local = std::localtime(&time);
    return local ? std::optional(*local) : std::nullopt;
}

int TimeFormat()
{
    return configParser_GetConfigInt("LocalTimeTimeFormatType");
}

// The rest is what follows the hour, with its separator.
std::string ClockText(int hour, const chString& rest)
{
    // A value other than the 12-hour one is shown with 24 hours.
    if (TimeFormat() != TIME_12_HOUR)
        return fmtString("%02d%s", hour, rest.c_str()).c_str();
    // Hours 0 and 12 both read 12 on the dial: 0 gives "12:05 AM", 12 gives "12:05 PM", and 13
    // gives 13 % 12, so "01:05 PM".
    const int dialHour = hour % NOON == 0 ? NOON : hour % NOON;
    return fmtString("%02d%s %s", dialHour, rest.c_str(), hour < NOON ? "AM" : "PM").c_str();
}

// The last argument concerns DATE_WWW_DD_MMM only.
std::string DateText(const tm& date, LeadingWeekday leadingWeekday)
{
    const int day = date.tm_mday;
    const int month = date.tm_mon + 1;
    const int year = date.tm_year + TM_FIRST_YEAR;
    const char* plainWeekday = GetWeeday(date.tm_wday);
    const std::string weekday = Marked(plainWeekday);
    const std::string monthName = Marked(GetMonth(month));

    switch (configParser_GetConfigInt("LocalTimeDateFormatType")) {
    case DATE_WWW_MMM_DD:
        return fmtString("%s %s %02d", weekday.c_str(), monthName.c_str(), day).c_str();
    case DATE_DD_MMM_YYYY_DASHED:
        return fmtString("%02d-%s-%d", day, monthName.c_str(), year).c_str();
    case DATE_YYYY_MM_DD:
        return fmtString("%d-%02d-%02d", year, month, day).c_str();
    case DATE_DD_MM_YYYY:
        return fmtString("%02d/%02d/%d", day, month, year).c_str();
    case DATE_MM_DD_YY:
        return fmtString("%02d/%02d/%d", month, day, year % 100).c_str();
    case DATE_DD_MMM_YYYY:
        return fmtString("%02d %s %d", day, monthName.c_str(), year).c_str();
    case DATE_WWW_DD_MMM: {
        const char* first = leadingWeekday == LeadingWeekday::Marked ? weekday.c_str() : plainWeekday;
        return fmtString("%s %02d %s", first, day, monthName.c_str()).c_str();
    }
    default:
        return {};
    }
}

// Null unless the time lies in today or the seven days before.
const char* RecentDayName(time_t time, int weekday)
{
    // The integer division drops the time of day: 200000 / 86400 * 86400 is 172800.
    const time_t today = netGetLocalTime() / SECONDS_PER_DAY * SECONDS_PER_DAY;
    if (time < today - SECONDS_PER_WEEK || time >= today + SECONDS_PER_DAY)
        return nullptr;
    if (time >= today)
        return "Today";
    // With today at 864000, a time of 777600 is still "Yesterday", and 777599 gives the name of
    // its weekday.
    return time >= today - SECONDS_PER_DAY ? "Yesterday" : GetWeedayFull(weekday);
}

} // namespace

const char* GetWeeday(const int& weekday)
{
    return NameAt({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}, weekday, "");
}

const char* GetWeedayFull(int weekday)
{
    // The fallback is null, not empty, so that Timet2String() shows the date instead.
    return NameAt({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}, weekday, nullptr);
}

const char* GetMonth(const int& month)
{
    // The empty first name lets months count from 1, which is why DateText() adds 1 to tm_mon.
    return NameAt({"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}, month, "");
}

std::string GetHourMinute(int hour, int minute, bool colon)
{
    return ClockText(hour, fmtString(colon ? ":%02d" : " %02d", minute));
}

std::string Timet2DetailString(long t, const std::string& separator)
{
    const std::optional<tm> local = BreakDown(t);
    if (!local)
        return {};
    std::string text = DateText(*local, LeadingWeekday::Plain) + separator;
    // An unknown time format leaves the clock out here, and the text ends with the separator.
    if (const int format = TimeFormat(); format == TIME_12_HOUR || format == TIME_24_HOUR)
        text += ClockText(local->tm_hour, fmtString(":%02d:%02d", local->tm_min, local->tm_sec));
    return text;
}

std::string Timet2String(long t, const std::string&, bool relative, bool colon)
{
    const std::optional<tm> local = BreakDown(t);
    if (!local) {
        app_log(LOG_DSSKEY, LEVEL_WARNING, "Setting_CallLogTime2String tmLocal == NULL\n");
        return "XXXX-XX-XX XX:XX:XX";
    }
    if (!relative)
        return GetHourMinute(local->tm_hour, local->tm_min, colon) + ' ' + DateText(*local, LeadingWeekday::Marked);
    // A recent time reads "?`05Today 09:05" with 24 hours. The length in the marker keeps the
    // clock out of the key. An older time shows its date alone.
    if (const char* day = RecentDayName(t, local->tm_wday))
        return Marked(day) + ' ' + GetHourMinute(local->tm_hour, local->tm_min, true);
    return DateText(*local, LeadingWeekday::Marked);
}

int dskPhonePrintTime(const char* format, ...)
{
    // The cast keeps the low 32 bits of the milliseconds, so the number starts again from 0 after
    // about 49.7 days.
    std::printf("[Time:(%.8u)] ", static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stdout, format, arguments);
    va_end(arguments);
    return std::printf("\n");
}
