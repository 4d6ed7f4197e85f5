// The date and time page: the clock is taken from time servers, in a time zone with its daylight saving, or set by
// hand. The first row chooses which, and the rows below it follow the choice at once.
#pragma once

#include "platform/DateTime.h"
#include "platform/SubPage.h"

#include <QDateTime>

class DataEditFrame;
class QComboBox;
class TimeEditFrame;

class CDlgDateTimeGeneral : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgDateTimeGeneral(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;

public slots:
    void OnCmbTypeChanged(int index);

private:
    bool SaveClockSettings();
    virtual void InitData();
    // False unless the page was loaded. Only what the layout shows replaces the stored settings.
    bool GetPageData(DateTimeGeneralData* data) const;
    int ChosenType() const;
    void RefreshByPageType(DateAndTimeType type);
    void RefreshDateAndTime();
    void UpdateTimeZoneListContent();
    bool IsClockInputValid(InputDataErrorInfo& info) const;
    bool ClockChanged() const;

    QComboBox* m_pCmbType = nullptr;
    DataEditFrame* m_pDateFrame = nullptr;
    TimeEditFrame* m_pTimeFrame = nullptr;
    QComboBox* m_pCmbTimeZone = nullptr;
    QLineEdit* m_pEditServer1 = nullptr;
    QLineEdit* m_pEditServer2 = nullptr;
    QComboBox* m_pCmbDaylight = nullptr;
    int m_iCurrentType = -1;
    QDateTime m_shownTime;
    bool m_bLoaded = false;
};
