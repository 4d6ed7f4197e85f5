#include "platform/DateTime.h"
#include "platform/Clock.h"

#include "simulator/services/Record.h"
#include "simulator/services/SettingsStore.h"

#include <QDateTime>
#include <QTimeZone>

#include <map>

namespace {

// How far the phone's clock is from the true time in its zone: what setting the clock by hand leaves.
constexpr char CLOCK_OFFSET_KEY[] = "DateTime.ClockOffset";
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = 2099;

struct TimeZone
{
    const char* name;
    int minutes;       // from UTC, outside daylight saving
    const char* rules; // the zone whose rules "Automatic" daylight saving follows
};

constexpr TimeZone TIME_ZONES[] = {
    {"-10 United States-Hawaii-Aleutian", -600, "Pacific/Honolulu"},
    {"-9 United States-Alaska Time", -540, "America/Anchorage"},
    {"-8 United States-Pacific Time", -480, "America/Los_Angeles"},
    {"-7 United States-Mountain Time", -420, "America/Denver"},
    {"-6 United States-Central Time", -360, "America/Chicago"},
    {"-5 United States-Eastern Time", -300, "America/New_York"},
    {"-3 Brazil(Sao Paulo)", -180, "America/Sao_Paulo"},
    {"+0 United Kingdom(London)", 0, "Europe/London"},
    {"+1 France(Paris)", 60, "Europe/Paris"},
    {"+1 Germany(Berlin)", 60, "Europe/Berlin"},
    {"+2 Finland(Helsinki)", 120, "Europe/Helsinki"},
    {"+3 Russia(Moscow)", 180, "Europe/Moscow"},
    {"+4 United Arab Emirates(Abu Dhabi)", 240, "Asia/Dubai"},
    {"+5:30 India(Calcutta)", 330, "Asia/Kolkata"},
    {"+7 Thailand(Bangkok)", 420, "Asia/Bangkok"},
    {"+8 China(Beijing)", 480, "Asia/Shanghai"},
    {"+9 Japan(Tokyo)", 540, "Asia/Tokyo"},
    {"+10 Australia(Sydney)", 600, "Australia/Sydney"},
    {"+12 New Zealand(Wellington)", 720, "Pacific/Auckland"},
};

const sim::Record<DateTimeGeneralData> GENERAL("DateTime", {{"Type", &DateTimeGeneralData::type},
                                                            {"TimeZone", &DateTimeGeneralData::timeZone},
                                                            {"NtpServer1", &DateTimeGeneralData::ntpServer1},
                                                            {"NtpServer2", &DateTimeGeneralData::ntpServer2},
                                                            {"DaylightSaving", &DateTimeGeneralData::daylightSaving}});

// The keys under which the text functions find the formats.
const sim::Record<DateAndTimeFormatData> FORMAT("", {{"LocalTimeDateFormatType", &DateAndTimeFormatData::dateFormat},
                                                     {"LocalTimeTimeFormatType", &DateAndTimeFormatData::timeFormat}});

const sim::Record<DateTimeDHCPData> DHCP("DateTime", {{"DhcpTime", &DateTimeDHCPData::fromDhcp}});

// The zone's distance from UTC at that moment, in seconds. An unknown zone is UTC.
int ZoneOffset(const DateTimeGeneralData& settings, qint64 utc)
{
    const auto zone = std::find_if(std::begin(TIME_ZONES), std::end(TIME_ZONES),
                                   [&](const TimeZone& known) { return settings.timeZone == known.name; });
    if (zone == std::end(TIME_ZONES))
        return 0;
    const int standard = zone->minutes * SECONDS_PER_MINUTE;
    switch (settings.daylightSaving) {
    case DAYLIGHT_SAVING_ENABLED:
        return standard + SECONDS_PER_HOUR;
    case DAYLIGHT_SAVING_AUTO: {
        static std::map<const char*, QTimeZone> known; // reading a zone's rules takes a while
        const QTimeZone& rules = known.try_emplace(zone->rules, zone->rules).first->second;
        return rules.isValid() ? rules.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, Qt::UTC)) : standard;
    }
    default:
        return standard;
    }
}

// The phone's time without the offset that a manual setting leaves.
qint64 ZoneTime()
{
    const qint64 utc = QDateTime::currentSecsSinceEpoch();
    return utc + ZoneOffset(GENERAL.Get(), utc);
}

} // namespace

time_t netGetLocalTime()
{
    return static_cast<time_t>(ZoneTime() + sim::Store().GetInt(CLOCK_OFFSET_KEY));
}

void NS_SETTING::CDateAndTimeController::ReloadTimeZoneList()
{
    m_timeZones.names.clear();
    for (const TimeZone& zone : TIME_ZONES)
        m_timeZones.names.emplace_back(zone.name);
}

void NS_SETTING::CDateAndTimeController::GetTimeZoneList(TimeZoneListData* list) const
{
    if (list)
        *list = m_timeZones;
}

bool NS_SETTING::CDateAndTimeController::GetGeneralData(DateTimeGeneralData* data)
{
    return GENERAL.Read(data);
}

// Time servers give the true time, so a clock that was set by hand is forgotten. A clock that was not is left alone,
// so that putting back the time server settings never depends on the clock.
bool NS_SETTING::CDateAndTimeController::SetGeneralData(const DateTimeGeneralData& data)
{
    sim::RecordWriter writer;
    GENERAL.Stage(writer, data);
    if (data.type == DATE_TIME_SNTP && sim::Store().GetInt(CLOCK_OFFSET_KEY) != 0)
        writer.Number(CLOCK_OFFSET_KEY, 0);
    return writer.Commit();
}

bool NS_SETTING::CDateAndTimeController::GetDateAndTimeFormat(DateAndTimeFormatData* data)
{
    return FORMAT.Read(data);
}

bool NS_SETTING::CDateAndTimeController::SetDateAndTimeFormat(const DateAndTimeFormatData& data)
{
    return FORMAT.Write(data);
}

bool NS_SETTING::CDateAndTimeController::GetDHCPData(DateTimeDHCPData* data)
{
    return DHCP.Read(data);
}

bool NS_SETTING::CDateAndTimeController::SetDHCPData(const DateTimeDHCPData& data)
{
    return DHCP.Write(data);
}

unsigned NS_SETTING::CDateAndTimeController::GetLocalTime() const
{
    return static_cast<unsigned>(netGetLocalTime());
}

bool NS_SETTING::CDateAndTimeController::SetLocalTime(const tm& time)
{
    const QDate date(time.tm_year, time.tm_mon, time.tm_mday);
    const QTime clock(time.tm_hour, time.tm_min, time.tm_sec);
    if (!date.isValid() || !clock.isValid() || time.tm_year < FIRST_YEAR || time.tm_year > LAST_YEAR)
        return false;
    const qint64 wanted = QDateTime(date, clock, Qt::UTC).toSecsSinceEpoch();
    return sim::Store().Set(CLOCK_OFFSET_KEY, std::to_string(wanted - ZoneTime()));
}
