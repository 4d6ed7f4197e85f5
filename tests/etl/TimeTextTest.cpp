/*
 * Pins down the texts that the time functions make from a time in seconds. A test stores a date
 * and a time format under the two setting keys, then compares the output for a fixed moment or for
 * offsets from the current day. In the expected texts the marker ?` and a two-digit length stand
 * before a weekday or month name, as in ?`03Jan. Values outside the ranges and the line printed
 * for debugging are covered last.
 */
#include "UICommon/UIKernel/TimeText.h"
#include "platform/Clock.h"
#include "tests/support/Services.h"

#include <QDateTime>
#include <QLocale>

#include <climits>

namespace {

constexpr char DATE_FORMAT[] = "LocalTimeDateFormatType";
constexpr char TIME_FORMAT[] = "LocalTimeTimeFormatType";
constexpr long DAY = 86400;

using TimeTextTest = test::ServiceTest;

long FifthOfJanuary(int year)
{
    return QDateTime(QDate(year, 1, 5), QTime(13, 5, 9)).toSecsSinceEpoch();
}

TEST_F(TimeTextTest, DatesFollowTheChosenFormat)
{
    const std::string dates[] = {"?`03Fri ?`03Jan 05", "05-?`03Jan-2024", "2024-01-05",     "05/01/2024",
                                 "01/05/24",           "05 ?`03Jan 2024", "Fri 05 ?`03Jan", ""};
    test::Set(TIME_FORMAT, 1);
    // The position of a date in the list is the value of the format setting, so 3 gives 05/01/2024
    // and 7 gives no date.
    int format = 0;
    for (const std::string& date : dates) {
        test::Set(DATE_FORMAT, format);
        EXPECT_EQ(Timet2DetailString(FifthOfJanuary(2024), "|"), date + "|13:05:09");
        EXPECT_EQ(Timet2String(FifthOfJanuary(2024), "|", false, false),
                  (format == 6 ? "13 05 ?`03" : "13 05 ") + date);
        ++format;
    }
    test::Set(DATE_FORMAT, 4);
    test::Set(TIME_FORMAT, 2);
    // Date format 4 writes the year 2005 as 5, without a leading zero, and time format 2 leaves
    // nothing after the separator.
    EXPECT_EQ(Timet2DetailString(FifthOfJanuary(2005), "|"), "01/05/5|");
    EXPECT_EQ(GetHourMinute(13, 5, true), "13:05");
}

TEST_F(TimeTextTest, TheTwelveHourClockHasNoHourZero)
{
    test::Set(DATE_FORMAT, 2);
    test::Set(TIME_FORMAT, 0);
    for (const auto& [hour, text] : {std::pair{0, "12:05 AM"}, {11, "11:05 AM"}, {12, "12:05 PM"}, {23, "11:05 PM"}})
        EXPECT_EQ(GetHourMinute(hour, 5, true), text);
    EXPECT_EQ(Timet2DetailString(FifthOfJanuary(2024), " "), "2024-01-05 01:05:09 PM");
}

TEST_F(TimeTextTest, RecentDaysAreNamed)
{
    test::Set(DATE_FORMAT, 2);
    test::Set(TIME_FORMAT, 1);
    const std::pair<long, const char*> cases[] = {
        {DAY, "yyyy-MM-dd"},         {DAY - 1, "'Today' hh:mm"}, {0, "'Today' hh:mm"},     {-1, "'Yesterday' hh:mm"},
        {-DAY, "'Yesterday' hh:mm"}, {-DAY - 1, "dddd hh:mm"},   {-7 * DAY, "dddd hh:mm"}, {-7 * DAY - 1, "yyyy-MM-dd"},
    };
    for (const auto& [offset, format] : cases) {
        // Integer division cuts the time back to midnight: 200000 / 86400 * 86400 gives 172800.
        const long today = netGetLocalTime() / DAY * DAY;
        const QString text = QString::fromStdString(Timet2String(today + offset, "", true, false));
        if (netGetLocalTime() >= today + DAY)
            continue; // Midnight has just passed.
        const QString expected = QLocale::c().toString(QDateTime::fromSecsSinceEpoch(today + offset), format);
        // The length up to the first blank goes into the marker, so Today becomes ?`05Today. A
        // plain date has no blank and gets no marker.
        const int nameLength = expected.indexOf(' ');
        EXPECT_EQ(text.toStdString(),
                  ((nameLength < 0 ? "" : QString::asprintf("?`%.2d", nameLength)) + expected).toStdString());
    }
}

TEST_F(TimeTextTest, WhatIsOutOfRangeGivesAPlaceholder)
{
    const test::LogCapture log;
    EXPECT_EQ(Timet2DetailString(LONG_MAX, " "), "");
    EXPECT_EQ(Timet2String(LONG_MAX, "", true, true), "XXXX-XX-XX XX:XX:XX");
    EXPECT_STREQ(GetWeeday(7), "");
    EXPECT_STREQ(GetMonth(13), "");
    // Out of range, the short names are empty strings but this one is a null pointer, hence the
    // different comparison.
    EXPECT_EQ(GetWeedayFull(-1), nullptr);
}

TEST_F(TimeTextTest, DebuggingLinesCarryATimeStamp)
{
    testing::internal::CaptureStdout();
    dskPhonePrintTime("step %d", 3);
    const QString line = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(QRegExp("\\[Time:\\(\\d{8,10}\\)\\] step 3\n").exactMatch(line)) << qPrintable(line);
}

} // namespace
