/*
 * Edits the clock settings in one of two layouts: time servers with a zone and daylight saving, or
 * a date and time typed by hand. A load reads the controller's record, picks the layout and fills
 * the fields; a change of the type box lays the rows out again. A save reads the record afresh,
 * compares the page with it and writes only when they differ. Until a load has succeeded,
 * m_bLoaded keeps the page from counting as changed or being stored. m_shownTime holds the time
 * last put into the clock fields or set from them, which tells an edited clock from an untouched
 * one.
 */
#include "settings/pages/device/DlgDateTimeGeneral.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "platform/Config.h"
#include "platform/DateTimeWidgets.h"
#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/device/ClockNotice.h"

#include <QComboBox>

namespace {

constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = 2099;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int SECONDS_PER_MINUTE = 60;

NS_SETTING::CDateAndTimeController* Controller()
{
    return NS_SETTING::CDateAndTimeController::GetInstance();
}

// A type that the page has no layout for is shown, checked and saved as time servers.
DateAndTimeType LayoutOf(int storedType)
{
    return storedType == DATE_TIME_MANUAL ? DATE_TIME_MANUAL : DATE_TIME_SNTP;
}

// -1 for a field that holds no number.
int NumberIn(const QLineEdit* field)
{
    bool ok = false;
    const int number = field->text().toInt(&ok, 10);
    // The -1 lies outside each range that IsClockInputValid() checks. A plain toInt() would turn
    // an empty field into 0, which is a valid hour, minute or second.
    return ok ? number : -1;
}

} // namespace

CDlgDateTimeGeneral::CDlgDateTimeGeneral(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgDateTimeGeneral::InitData()
{
    const PageRows rows(this);
    m_pCmbType = rows.CreateChoice({{"SNTP", DATE_TIME_SNTP}, {"Manual", DATE_TIME_MANUAL}});
    m_pDateFrame = new DataEditFrame(this);
    m_pTimeFrame = new TimeEditFrame(this);
    m_pCmbTimeZone = rows.CreateChoice({});
    m_pEditServer1 = rows.CreateEdit(EDIT_SERVER_NAME, TEXT_INPUT_METHODS);
    m_pEditServer2 = rows.CreateEdit(EDIT_SERVER_NAME, TEXT_INPUT_METHODS);
    m_pCmbDaylight = rows.CreateChoice({{"Automatic", DAYLIGHT_SAVING_AUTO},
                                        {"Enabled", DAYLIGHT_SAVING_ENABLED},
                                        {"Disabled", DAYLIGHT_SAVING_DISABLED}});
    for (QLineEdit* field : {m_pDateFrame->m_pEditYear, m_pDateFrame->m_pEditMonth, m_pDateFrame->m_pEditDay,
                             m_pTimeFrame->m_pEditHour, m_pTimeFrame->m_pEditMinute, m_pTimeFrame->m_pEditSecond})
        qInstallIME(field, "123");
    m_pDateFrame->hide();
    m_pTimeFrame->hide();
    UpdateTimeZoneListContent();
    // Connected after the type box has its entries, so that filling it lays out no rows;
    // m_iCurrentType stays -1 until RefreshByPageType() first runs.
    connect(m_pCmbType, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDlgDateTimeGeneral::OnCmbTypeChanged);
}

void CDlgDateTimeGeneral::UpdateTimeZoneListContent()
{
    NS_SETTING::CDateAndTimeController* controller = Controller();
    if (!controller)
        return;
    controller->ReloadTimeZoneList();
    m_pCmbTimeZone->clear();
    TimeZoneListData zones;
    controller->GetTimeZoneList(&zones);
    // The entries carry a name and no item data. A load finds the stored zone by this text and a
    // save stores the text, so a name altered for display would no longer match the record.
    for (const std::string& name : zones.names)
        m_pCmbTimeZone->addItem(QString::fromStdString(name));
}

void CDlgDateTimeGeneral::RefreshByPageType(DateAndTimeType type)
{
    // Showing the same layout again does nothing, so a reload in the manual layout keeps the typed
    // digits and m_shownTime. Going to SNTP and back to Manual does rebuild the rows, and the
    // clock fields are then filled from the current time.
    if (type == m_iCurrentType)
        return;
    m_iCurrentType = type;
    PageRows rows(this);
    rows.Add("Type", m_pCmbType);
    if (type == DATE_TIME_MANUAL) {
        rows.Add("Date", m_pDateFrame);
        rows.Add("Time", m_pTimeFrame);
        RefreshDateAndTime();
    } else {
        rows.Add("Time Zone", m_pCmbTimeZone);
        rows.Add("NTP Server1", m_pEditServer1);
        rows.Add("NTP Server2", m_pEditServer2);
        rows.Add("Daylight Saving", m_pCmbDaylight);
    }
    rows.Show();
    emit RefreshSoftkey();
}

int CDlgDateTimeGeneral::ChosenType() const
{
    return m_pCmbType->currentData().toInt();
}

void CDlgDateTimeGeneral::OnCmbTypeChanged(int index)
{
    if (m_pCmbType)
        RefreshByPageType(LayoutOf(m_pCmbType->itemData(index).toInt()));
}

void CDlgDateTimeGeneral::RefreshDateAndTime()
{
    // With Qt::UTC no zone offset is added to the seconds: 3661 shows as 01:01:01 on 1 January
    // 1970, whatever zone is set. SaveClockSettings() builds m_shownTime in the same way.
    m_shownTime = QDateTime::fromSecsSinceEpoch(Controller()->GetLocalTime(), Qt::UTC);
    const QDate date = m_shownTime.date();
    const QTime time = m_shownTime.time();
    const auto twoDigits = [](int number) { return QString::asprintf("%.2d", number); };
    for (const auto& [field, text] : {std::pair(m_pDateFrame->m_pEditYear, QString::number(date.year())),
                                      std::pair(m_pDateFrame->m_pEditMonth, twoDigits(date.month())),
                                      std::pair(m_pDateFrame->m_pEditDay, twoDigits(date.day())),
                                      std::pair(m_pTimeFrame->m_pEditHour, twoDigits(time.hour())),
                                      std::pair(m_pTimeFrame->m_pEditMinute, twoDigits(time.minute())),
                                      std::pair(m_pTimeFrame->m_pEditSecond, twoDigits(time.second()))}) {
        qReturnEdit(field);
        field->setText(text);
    }
}

bool CDlgDateTimeGeneral::LoadPageData()
{
    qLineEditUtility::SetCurrentInputMethod(m_pEditServer1, EDIT_SERVER_NAME);
    qLineEditUtility::SetCurrentInputMethod(m_pEditServer2, EDIT_SERVER_NAME);
    DateTimeGeneralData stored;
    // A failed read leaves the fields and m_bLoaded alone here, so a page that was loaded before
    // can still be saved.
    if (!Controller()->GetGeneralData(&stored)) {
        if (!m_bLoaded)
            ShowRowsUnread(*this);
        return LoadFailed();
    }
    ShowRowsRead(*this);
    const DateAndTimeType type = LayoutOf(stored.type);
    SelectChoice(m_pCmbType, type);
    // Needed although the selection above can already lay out the rows through OnCmbTypeChanged():
    // a box that stands at this type sends no signal. When the signal did come, this call returns
    // at once.
    RefreshByPageType(type);
    // findText() gives -1 for a zone that is not in the list, and the first entry is shown
    // instead. In the SNTP layout the page then differs from the record, and a save stores that
    // first zone.
    m_pCmbTimeZone->setCurrentIndex(std::max(m_pCmbTimeZone->findText(QString::fromStdString(stored.timeZone)), 0));
    LoadFieldText(m_pEditServer1, stored.ntpServer1);
    LoadFieldText(m_pEditServer2, stored.ntpServer2);
    SelectChoice(m_pCmbDaylight, stored.daylightSaving);
    m_bLoaded = true;
    return true;
}

bool CDlgDateTimeGeneral::GetPageData(DateTimeGeneralData* data) const
{
    if (!data || !m_bLoaded)
        return false;
    data->type = ChosenType();
    // In the manual layout the zone, servers and daylight saving stay as the caller passed them.
    // Both callers pass a copy of the stored record, so these settings outlast a switch to Manual;
    // an empty record would wipe them.
    if (data->type == DATE_TIME_SNTP) {
        data->timeZone = m_pCmbTimeZone->currentText().toStdString();
        data->ntpServer1 = FieldText(m_pEditServer1);
        data->ntpServer2 = FieldText(m_pEditServer2);
        data->daylightSaving = m_pCmbDaylight->currentData().toInt();
    }
    return true;
}

bool CDlgDateTimeGeneral::IsInputDataValid(InputDataErrorInfo& info)
{
    if (!m_bLoaded)
        return true; // The save then reports the failure.
    if (m_iCurrentType == DATE_TIME_MANUAL)
        return IsClockInputValid(info);
    if (m_pEditServer1->text().isEmpty() || !qLineEditUtility::IsFormatValid(m_pEditServer1->text(), EDIT_SERVER_NAME))
        return Refuse(info, "NTP server1 is invalid!", m_pEditServer1);
    // The second server may stay empty, the first may not; a name that is given has to pass the
    // same format check.
    if (!m_pEditServer2->text().isEmpty() && !qLineEditUtility::IsFormatValid(m_pEditServer2->text(), EDIT_SERVER_NAME))
        return Refuse(info, "NTP server2 is invalid!", m_pEditServer2);
    return true;
}

// A date or a time that does not exist is never set; the focus goes to the field that makes it so.
bool CDlgDateTimeGeneral::IsClockInputValid(InputDataErrorInfo& info) const
{
    const int year = NumberIn(m_pDateFrame->m_pEditYear);
    const int month = NumberIn(m_pDateFrame->m_pEditMonth);
    if (month < 1 || month > MONTHS_PER_YEAR)
        return Refuse(info, "Date is invalid!", m_pDateFrame->m_pEditMonth);
    if (year < FIRST_YEAR || year > LAST_YEAR)
        return Refuse(info, "Date is invalid!", m_pDateFrame->m_pEditYear);
    // Year and month are already known to be in range, so a failure here is the day's: 30 in month
    // 2, or 29 in month 2 of 2023. That is why the day is checked last.
    if (!QDate::isValid(year, month, NumberIn(m_pDateFrame->m_pEditDay)))
        return Refuse(info, "Date is invalid!", m_pDateFrame->m_pEditDay);
    for (const auto& [field, limit] :
         {std::pair(m_pTimeFrame->m_pEditHour, HOURS_PER_DAY), std::pair(m_pTimeFrame->m_pEditMinute, MINUTES_PER_HOUR),
          std::pair(m_pTimeFrame->m_pEditSecond, SECONDS_PER_MINUTE)}) {
        // The limits are exclusive: hour 23 passes and 24 is refused, as is second 60.
        if (const int number = NumberIn(field); number < 0 || number >= limit)
            return Refuse(info, "Time is invalid!", field);
    }
    return true;
}

bool CDlgDateTimeGeneral::ClockChanged() const
{
    const QDate date = m_shownTime.date();
    const QTime time = m_shownTime.time();
    // Compared as numbers, not as text, so that "7" typed over the padded "07" is no change.
    return date.year() != m_pDateFrame->m_pEditYear->text().toInt() ||
           date.month() != m_pDateFrame->m_pEditMonth->text().toInt() ||
           date.day() != m_pDateFrame->m_pEditDay->text().toInt() ||
           time.hour() != m_pTimeFrame->m_pEditHour->text().toInt() ||
           time.minute() != m_pTimeFrame->m_pEditMinute->text().toInt() ||
           time.second() != m_pTimeFrame->m_pEditSecond->text().toInt();
}

bool CDlgDateTimeGeneral::IsStatusChanged()
{
    DateTimeGeneralData stored;
    if (!m_bLoaded || !Controller()->GetGeneralData(&stored))
        return false;
    // A type without a layout of its own is compared as the one it is shown as; otherwise the page
    // would count as changed right after the load.
    stored.type = LayoutOf(stored.type);
    DateTimeGeneralData shown = stored;
    GetPageData(&shown);
    if (shown.type != stored.type)
        return true;
    if (shown.type == DATE_TIME_MANUAL)
        return ClockChanged();
    return shown.timeZone != stored.timeZone || shown.ntpServer1 != stored.ntpServer1 ||
           shown.ntpServer2 != stored.ntpServer2 || shown.daylightSaving != stored.daylightSaving;
}

// The phone's applications hear of every save, also of one that stored nothing.
bool CDlgDateTimeGeneral::SavePageData()
{
    const bool saved = SaveClockSettings();
    NotifyClockSettingsChanged();
    return saved;
}

bool CDlgDateTimeGeneral::SaveClockSettings()
{
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    DateTimeGeneralData stored;
    // Has to come before IsStatusChanged(), which also answers false when the record cannot be
    // read; a failed read would then pass for a save with nothing to do.
    if (!Controller()->GetGeneralData(&stored))
        return SaveFailed();
    if (!IsStatusChanged())
        return true; // Setting the clock again would take it back to the time shown at the load.
    DateTimeGeneralData record = stored;
    if (!GetPageData(&record))
        return SaveFailed();
    const bool manual = record.type == DATE_TIME_MANUAL;
    tm typed{};
    if (manual) {
        // The structure takes the numbers as typed, with the full year and months from 1: 5 March
        // 2024 is 2024, 3, 5. The C library counts years from 1900 and months from 0, so mktime()
        // would misread it.
        typed.tm_year = m_pDateFrame->m_pEditYear->text().toInt();
        typed.tm_mon = m_pDateFrame->m_pEditMonth->text().toInt();
        typed.tm_mday = m_pDateFrame->m_pEditDay->text().toInt();
        typed.tm_hour = m_pTimeFrame->m_pEditHour->text().toInt();
        typed.tm_min = m_pTimeFrame->m_pEditMinute->text().toInt();
        typed.tm_sec = m_pTimeFrame->m_pEditSecond->text().toInt();
    }
    // The clock goes last: one that cannot be set spoils the save's write group, which drops the settings with it.
    if (!Controller()->SetGeneralData(record) || (manual && !Controller()->SetLocalTime(typed)))
        return SaveFailed();
    if (manual) {
        // The time just set becomes the one shown, so that a second save without new typing finds
        // no change and does not turn the clock back.
        m_shownTime = QDateTime(QDate(typed.tm_year, typed.tm_mon, typed.tm_mday),
                                QTime(typed.tm_hour, typed.tm_min, typed.tm_sec), Qt::UTC);
    }
    return true;
}
