// Dates and times as the phone shows them, in the formats that the user has chosen. The names of days and months in
// the results are marked for translation.
#pragma once

#include <string>

// English names. Weekdays count from 0 for Sunday, months from 1. Out of range the short names are empty and the
// full name is null.
const char* GetWeeday(const int& weekday);
const char* GetWeedayFull(int weekday);
const char* GetMonth(const int& month);

// Without the colon a space separates hour and minute.
std::string GetHourMinute(int hour, int minute, bool colon);

// The date, the separator and the time with seconds.
std::string Timet2DetailString(long t, const std::string& separator);

// For call lists; t is on the scale of netGetLocalTime. A relative text is "Today", "Yesterday" or the weekday with
// the time, and beyond the last week the date alone. Any other is the time and the date.
std::string Timet2String(long t, const std::string&, bool relative, bool colon);

// Prints a line with a time stamp to standard output, for debugging.
int dskPhonePrintTime(const char* format, ...) __attribute__((format(printf, 1, 2)));
