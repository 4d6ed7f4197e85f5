/*
 * Follows the clock settings from key press or tap through the page to the stored values and the
 * time that the phone reports. A manual save keeps the typed date and time as an offset in
 * DateTime.ClockOffset, and an SNTP save sets that offset back to 0, so the checks look at both
 * the store and the running clock. The objects that make reads or writes fail, count writes or
 * capture messages work from where they are created, so their place among the key presses is part
 * of each check.
 */
#include "platform/DateTime.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Clock.h"
#include "platform/SubPage.h"
#include "simulator/shell/Clock.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>

namespace {

constexpr char SAVE_FAILED[] = "Save Config Failed, Please Retry!";
constexpr unsigned MSG_CONFIG_CHANGED = 0x10007;

class DateTime : public test::PhoneTest
{
protected:
    // The phone's seconds already include its zone. Reading them as UTC keeps Qt from adding the
    // computer's own zone, so date() and time() give the phone's wall clock.
    static QDateTime PhoneTime() { return QDateTime::fromSecsSinceEpoch(netGetLocalTime(), Qt::UTC); }

    // Opens the page in the manual layout, with the date and the time typed field by field.
    static void TypeClock(const QStringList& date, const QStringList& time)
    {
        test::Set("DateTime.Type", DATE_TIME_MANUAL);
        Open("CDlgDateTimeGeneral");
        for (const auto& [label, fields] : {std::pair("Date", date), std::pair("Time", time)}) {
            Select(label);
            // The keypad fills a field and passes the focus on once it is full.
            for (const QString& field : fields) {
                // A filled field is pressed digit by digit, "2030" as "2 0 3 0", and the last
                // digit moves the focus on. An empty one is cleared without a key press, so the
                // focus stays where it is; an empty string therefore works only as the last of its
                // list.
                if (field.isEmpty())
                    Type(field);
                else
                    Keys(field.split("", Qt::SkipEmptyParts).join(' '));
            }
        }
    }

    // Gives "key=value" strings, so that two snapshots compare with one == and a mismatch names
    // the setting that differs.
    static std::vector<std::string> StoredClockSettings()
    {
        std::vector<std::string> values;
        for (const char* key : {"DateTime.Type", "DateTime.TimeZone", "DateTime.NtpServer1", "DateTime.NtpServer2",
                                "DateTime.DaylightSaving", "DateTime.ClockOffset"})
            values.push_back(key + ("=" + sim::Store().Get(key)));
        return values;
    }

    // Answers "(none)" when no edit has the focus, which keeps that case apart from a focused edit
    // that is empty, as the missing seconds below expect.
    static QString FocusedText()
    {
        const auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return field ? field->text() : "(none)";
    }
};

} // namespace

TEST_F(DateTime, ReachedByKeysTheManualClockIsSetAsAnOffsetThatOutlivesARestart)
{
    Keys("F4");
    Select("Basic");
    Keys("OK");
    Select("Time & Date");
    Keys("OK OK");
    EXPECT_EQ(Rows().value(0), "1.Type=SNTP");
    Keys("Right");
    ASSERT_EQ(Rows().size(), 3);
    Keys("Down 0 2 2 9 2 0 2 8 Down 2 3 5 9 0 0"); // A full field passes the focus on, and the keypad fills the next.
    EXPECT_EQ(Rows().mid(1), QStringList({"2.Date=02/29/2028", "3.Time=23:59:00"}));
    Keys("F4");
    EXPECT_EQ(Page(), "");

    Restart();
    const QDateTime shown = PhoneTime();
    EXPECT_EQ(shown.date(), QDate(2028, 2, 29));
    // The clock runs on from 23:59:00 during the restart, so the time is compared within a minute.
    // A slower restart would pass midnight and fail the date check as well.
    EXPECT_LT(std::abs(shown.time().secsTo(QTime(23, 59))), 60);
    EXPECT_NE(sim::Store().GetInt("DateTime.ClockOffset"), 0);
    EXPECT_EQ(sim::Store().GetInt("DateTime.Type"), DATE_TIME_MANUAL);
    EXPECT_EQ(sim::ClockText(), "11:59 PM");
    EXPECT_EQ(ParseLangText(sim::DateText()), "Tue Feb 29");

    Open("CDlgDateTimeGeneral"); // Time servers give the true time again.
    Keys("Left F4");
    EXPECT_EQ(sim::Store().GetInt("DateTime.ClockOffset"), 0);
    EXPECT_LT(std::abs(PhoneTime().secsTo(QDateTime::currentDateTimeUtc())), 5);
}

TEST_F(DateTime, ADateOrTimeThatDoesNotExistIsRefusedWithTheFocusOnItsField)
{
    struct Case
    {
        QStringList date;
        QStringList time;
        const char* message;
        const char* focused;
    };
    // Each case has one bad field, and its last string is the text of that field, which tells
    // where the focus went: month 13, 30 February, year 1969, hour 24 and empty seconds.
    for (const Case& bad : {Case{{"13", "01", "2030"}, {"10", "00", "00"}, "Date is invalid!", "13"},
                            Case{{"02", "30", "2030"}, {"10", "00", "00"}, "Date is invalid!", "30"},
                            Case{{"02", "28", "1969"}, {"10", "00", "00"}, "Date is invalid!", "1969"},
                            Case{{"02", "28", "2030"}, {"24", "00", "00"}, "Time is invalid!", "24"},
                            Case{{"02", "28", "2030"}, {"10", "00", ""}, "Time is invalid!", ""}}) {
        TypeClock(bad.date, bad.time);
        // Created after TypeClock, which itself stores DateTime.Type, so that just the writes
        // caused by Save are counted.
        const test::WriteCounter writes("DateTime");
        Keys("F4");
        EXPECT_EQ(Popup(), bad.message);
        Keys("OK");
        EXPECT_EQ(FocusedText(), bad.focused) << bad.message;
        EXPECT_EQ(writes.Count(), 0);
        Keys("Cancel");
    }
}

TEST_F(DateTime, TimeServersAreCheckedAndAStrangeStoredTypeShowsAsSntp)
{
    test::Set("DateTime.Type", 7);
    Open("CDlgDateTimeGeneral");
    EXPECT_EQ(Rows(), QStringList({"1.Type=SNTP", "2.Time Zone=+0 United Kingdom(London)", "3.NTP Server1=pool.ntp.org",
                                   "4.NTP Server2=time.nist.gov", "5.Daylight Saving=Automatic"}));
    // Showing the stored 7 as SNTP is not an edit by the user, so the page must not report a
    // change. The save further down replaces the 7 with DATE_TIME_SNTP.
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Select("NTP Server1");
    Type("");
    Keys("F4");
    EXPECT_EQ(Popup(), "NTP server1 is invalid!");
    Keys("OK");
    // The spaces around the name pass the check and are stored as typed.
    Type(" ntp.example.org ");
    Select("NTP Server2");
    Type(":bad");
    Keys("F4");
    EXPECT_EQ(Popup(), "NTP server2 is invalid!");
    Keys("OK");
    // The second server may be empty, while an empty first one was refused above.
    Type("");
    // Two rows up from NTP Server2 is the time zone, and Right moves it from London to the next
    // entry, Paris.
    Keys("Up Up Right"); // the time zone
    const test::MessageCapture messages;
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(messages.WaitFor(MSG_CONFIG_CHANGED));
    EXPECT_EQ(sim::Store().GetInt("DateTime.Type"), DATE_TIME_SNTP);
    EXPECT_EQ(sim::Store().Get("DateTime.NtpServer1"), " ntp.example.org ");
    EXPECT_EQ(sim::Store().Get("DateTime.NtpServer2"), "");
    EXPECT_EQ(sim::Store().Get("DateTime.TimeZone"), "+1 France(Paris)");
}

TEST_F(DateTime, TheZoneAndDaylightSavingMoveTheClock)
{
    const auto offset = [] { return netGetLocalTime() - QDateTime::currentSecsSinceEpoch(); };
    test::Set("DateTime.TimeZone", "+5:30 India(Calcutta)");
    test::Set("DateTime.DaylightSaving", DAYLIGHT_SAVING_DISABLED);
    // 5:30 hours are 19800 seconds, and daylight saving adds 3600 to make 23400. The tolerance of
    // 2 covers a second that ticks over between the two clock readings.
    EXPECT_NEAR(offset(), 5.5 * 3600, 2);
    test::Set("DateTime.DaylightSaving", DAYLIGHT_SAVING_ENABLED);
    EXPECT_NEAR(offset(), 6.5 * 3600, 2);
}

TEST_F(DateTime, AManualSaveKeepsWhatItDoesNotShow)
{
    test::Set("DateTime.TimeZone", "Unlisted/Zone");
    Open("CDlgDateTimeGeneral");
    Keys("Right Down Down Right Left Up Up Left"); // there and back: the servers are kept as typed
    EXPECT_EQ(Rows().value(1), "2.Time Zone=-10 United States-Hawaii-Aleutian");
    Keys("Right F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::Store().Get("DateTime.TimeZone"), "Unlisted/Zone");
    EXPECT_EQ(sim::Store().GetInt("DateTime.Type"), DATE_TIME_MANUAL);
}

TEST_F(DateTime, AFailedReadOrWriteStoresNothingAndSaysSo)
{
    for (const bool readFails : {true, false}) {
        // Held in an optional so that reset() can let reads work again in the middle of a pass.
        std::optional<test::FailingReads> failingReads;
        if (readFails)
            failingReads.emplace("DateTime");
        Open("CDlgDateTimeGeneral");
        if (readFails) {
            EXPECT_EQ(Popup(), "Load Failed!");
            // After a failed load F4 tries to read again, and since reads still fail the same box
            // returns.
            Keys("OK F4");
            EXPECT_EQ(Popup(), "Load Failed!");
            Keys("OK");
            failingReads.reset();
            Keys("F4"); // reads, and saves nothing yet
            EXPECT_EQ(Page(), "CDlgDateTimeGeneral");
        }
        const test::FailingWrites failingWrites("DateTime");
        Keys("Right F4");
        EXPECT_EQ(Popup(), SAVE_FAILED);
        Keys("OK");
        EXPECT_EQ(Page(), "CDlgDateTimeGeneral");
        EXPECT_EQ(sim::Store().GetInt("DateTime.Type"), DATE_TIME_SNTP);
        Keys("Cancel");
    }
}

// The phone's applications hear of every save of the clock pages, also of one that stored nothing.
TEST_F(DateTime, EverySaveOfTheClockPagesIsAnnounced)
{
    struct Save
    {
        const char* page;
        const char* keys;         // before Save; none leaves the page untouched
        const char* failingWrite; // none lets the save store
    };
    // Both pages are saved once untouched and once with a change whose write fails. The message is
    // expected in all four cases.
    for (const Save& save : {Save{"CDlgDateTimeGeneral", "", ""}, Save{"CDlgDateTimeGeneral", "Right", "DateTime"},
                             Save{"CDlgDateTimeFormat", "", ""}, Save{"CDlgDateTimeFormat", "Right", "LocalTime"}}) {
        SCOPED_TRACE(std::string(save.page) + " " + save.keys);
        Open(save.page);
        if (*save.keys)
            Keys(save.keys);
        const test::FailingWrites failingWrites(save.failingWrite);
        // Has to exist before F4, or the message could go out before anything listens for it.
        const test::MessageCapture messages;
        Keys("F4");
        if (*save.failingWrite) {
            EXPECT_EQ(Popup(), SAVE_FAILED);
            Keys("OK");
        }
        EXPECT_TRUE(messages.WaitFor(MSG_CONFIG_CHANGED));
        // A failed save leaves the page open, so Home brings the phone back to the same start for
        // the next case.
        Keys("Home");
    }
}

// The settings and the clock are stored one after the other: a clock that cannot be set takes the settings back.
TEST_F(DateTime, AManualSaveWhoseClockCannotBeSetStoresNothing)
{
    // Starting from SNTP, the save changes the type as well as the clock; starting from manual,
    // the type stays the same. Neither may leave a trace in the store.
    for (const int storedType : {DATE_TIME_SNTP, DATE_TIME_MANUAL}) {
        test::Set("DateTime.Type", storedType);
        Open("CDlgDateTimeGeneral");
        if (storedType == DATE_TIME_SNTP)
            Keys("Right");
        ASSERT_EQ(Rows().value(0), "1.Type=Manual");
        Select("Date");
        Type("03");
        const std::vector<std::string> before = StoredClockSettings();
        {
            // Fails the offset alone, so the other clock settings can still be written before the
            // clock fails and then have to be taken back.
            const test::FailingWrites failing("DateTime.ClockOffset");
            Keys("F4");
            EXPECT_EQ(Popup(), SAVE_FAILED);
            Keys("OK");
            EXPECT_EQ(Page(), "CDlgDateTimeGeneral");
        }
        Restart();
        EXPECT_EQ(StoredClockSettings(), before);
    }
}

TEST_F(DateTime, TheFormatsReachTheClockAndAnUnlistedOneIsKept)
{
    test::Set("LocalTimeDateFormatType", 9);
    Open("CDlgDateTimeFormat");
    // Format 9 is not in the list, so its row is blank. Changing the time format alone must leave
    // the 9 in the store.
    EXPECT_EQ(Rows(), QStringList({"1.Date Format=", "2.Time Format=12 Hour"}));
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Keys("Down Left");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    const test::MessageCapture messages;
    Keys("F4");
    EXPECT_TRUE(messages.WaitFor(MSG_CONFIG_CHANGED));
    EXPECT_EQ(sim::Store().GetInt("LocalTimeDateFormatType"), 9);
    EXPECT_EQ(sim::Store().GetInt("LocalTimeTimeFormatType"), 1);
    // The 12-hour text ends in AM or PM, so a text without an M shows that the 24-hour format has
    // reached the clock.
    EXPECT_FALSE(sim::ClockText().contains("M"));

    Open("CDlgDateTimeFormat");
    Keys("Right Right F4"); // the first entry, then the next
    Restart();
    Open("CDlgDateTimeFormat");
    EXPECT_EQ(Rows(), QStringList({"1.Date Format=DD-MMM-YY", "2.Time Format=24 Hour"}));
}

TEST_F(DateTime, TheDhcpSwitchIsStoredByTouch)
{
    Open("CDlgDHCPTime");
    EXPECT_EQ(Rows(), QStringList("1.DHCP Time=Off"));
    Tap(560, 85);
    EXPECT_EQ(Rows(), QStringList("1.DHCP Time=On"));
    TapSoftkey(4);
    Restart();
    Open("CDlgDHCPTime");
    EXPECT_EQ(Rows(), QStringList("1.DHCP Time=On"));
}

TEST_F(DateTime, TheDateAndTimeFieldsAreReachedByTouch)
{
    test::Set("DateTime.Type", DATE_TIME_MANUAL);
    Open("CDlgDateTimeGeneral");
    // The fields of the date and time rows line up, so x 565 meets the day in one row and the
    // minute in the other.
    TapRow(1, 565); // the day
    Type("07");
    TapRow(1, 645); // the year
    Type("2031");
    TapRow(2, 565); // the minute
    Type("45");
    EXPECT_EQ(SelectedLabel(), "3.Time");
    // The month stays as the page filled it in, so just the end of the row is compared. Day 7
    // exists in every month, which keeps the date valid whenever this runs.
    EXPECT_TRUE(Rows().value(1).endsWith("/07/2031"));
    TapSoftkey(4);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(PhoneTime().date().day(), 7);
    EXPECT_EQ(PhoneTime().date().year(), 2031);
    EXPECT_EQ(PhoneTime().time().minute(), 45);
}
