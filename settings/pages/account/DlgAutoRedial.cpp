#include "settings/pages/account/DlgAutoRedial.h"

#include "settings/pages/common/InputCheck.h"

namespace {

constexpr int MIN_REDIAL = 1;
constexpr int MAX_REDIAL = 300;

struct RedialField
{
    QLineEdit* edit;
    const char* invalid;
    const char* outOfRange;
};

bool IsBlank(const QLineEdit* edit)
{
    return edit->text().trimmed().isEmpty();
}

bool IsInRange(const QLineEdit* edit)
{
    const int number = FieldNumber(edit);
    return number >= MIN_REDIAL && number <= MAX_REDIAL;
}

} // namespace

CDlgAutoRedial::CDlgAutoRedial(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgAutoRedial::InitData()
{
    PageRows rows(this);
    m_pEnabled = rows.AddSwitch("Auto Redial");
    m_pInterval = rows.AddEdit("Redial Interval", EDIT_NUMBER, "123");
    m_pTimes = rows.AddEdit("Redial Time", EDIT_NUMBER, "123");
    Bind(&AdvancedCallFeatureAutoRedialData::enabled, m_pEnabled);
    Bind(&AdvancedCallFeatureAutoRedialData::interval, m_pInterval);
    Bind(&AdvancedCallFeatureAutoRedialData::times, m_pTimes);
    rows.Show();
}

// With redialling on, both numbers are needed. A number that is given must be in range even while it is off.
bool CDlgAutoRedial::IsInputDataValid(InputDataErrorInfo& info)
{
    const RedialField fields[] = {
        {m_pInterval, "Redial Interval is invalid!", "Redial Interval should be 1-300!"},
        {m_pTimes, "Redial Time is invalid!", "Redial Time should be 1-300!"},
    };
    if (m_pEnabled->GetData()) {
        for (const RedialField& field : fields) {
            if (IsBlank(field.edit) || !qLineEditUtility::IsFormatValid(field.edit->text(), EDIT_NUMBER))
                return Refuse(info, field.invalid, field.edit);
            if (!IsInRange(field.edit))
                return Refuse(info, field.outOfRange, field.edit);
        }
    }
    for (const RedialField& field : fields) {
        if (!IsBlank(field.edit) && !IsInRange(field.edit))
            return Refuse(info, field.outOfRange, field.edit);
    }
    return true;
}

bool CDlgAutoRedial::ReadRecord(AdvancedCallFeatureAutoRedialData& record) const
{
    return NS_SETTING::CAdvancedCallFeatureController::GetInstance()->GetAutoRedialData(&record);
}

bool CDlgAutoRedial::WriteRecord(const AdvancedCallFeatureAutoRedialData& record)
{
    return NS_SETTING::CAdvancedCallFeatureController::GetInstance()->SetAutoRedialData(record);
}
