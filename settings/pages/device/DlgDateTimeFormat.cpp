/*
 * Binds two choice boxes to the date and time format record, which ReadRecord() and WriteRecord()
 * fetch from and hand to the date and time controller. A save goes through the base page first and
 * is then announced to the rest of the phone.
 */
#include "settings/pages/device/DlgDateTimeFormat.h"

#include "settings/pages/common/PageRows.h"
#include "settings/pages/device/ClockNotice.h"

CDlgDateTimeFormat::CDlgDateTimeFormat(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgDateTimeFormat::InitData()
{
    PageRows rows(this);
    Bind(&DateAndTimeFormatData::dateFormat, rows.AddChoice("Date Format", {{"WWW MMM DD", 0},
                                                                            {"DD-MMM-YY", 1},
                                                                            {"YYYY-MM-DD", 2},
                                                                            {"DD/MM/YYYY", 3},
                                                                            {"MM/DD/YY", 4},
                                                                            {"DD MMM YYYY", 5},
                                                                            {"WWW DD MMM", 6}}));
    // The number beside each text is the value of the entry, not its place in the list: 24 Hour
    // stands first and is 1.
    Bind(&DateAndTimeFormatData::timeFormat, rows.AddChoice("Time Format", {{"24 Hour", 1}, {"12 Hour", 0}}));
    rows.Show();
}

// The phone's applications hear of every save, also of one that stored nothing.
bool CDlgDateTimeFormat::SavePageData()
{
    // The result is kept so that the notice goes out after the store and the caller still learns
    // how the save went.
    const bool saved = CRecordPage::SavePageData();
    NotifyClockSettingsChanged();
    return saved;
}

bool CDlgDateTimeFormat::ReadRecord(DateAndTimeFormatData& record) const
{
    return NS_SETTING::CDateAndTimeController::GetInstance()->GetDateAndTimeFormat(&record);
}

bool CDlgDateTimeFormat::WriteRecord(const DateAndTimeFormatData& record)
{
    return NS_SETTING::CDateAndTimeController::GetInstance()->SetDateAndTimeFormat(record);
}
