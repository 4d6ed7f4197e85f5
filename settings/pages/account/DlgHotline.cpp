#include "settings/pages/account/DlgHotline.h"

#include "settings/pages/common/FeatureCodes.h"
#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"

namespace {

constexpr int MAX_NUMBER_LENGTH = 29;
constexpr int MAX_DELAY_SECONDS = 10;

} // namespace

CDlgHotline::CDlgHotline(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgHotline::InitData()
{
    PageRows rows(this);
    m_pNumber = rows.AddEdit("Number", EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS);
    m_pNumber->setMaxLength(MAX_NUMBER_LENGTH);
    m_pDelay = rows.AddEdit("Hotline Delay 0-10(s)", EDIT_TWO_DIGITS, "123");
    rows.Show();
}

bool CDlgHotline::LoadPageData()
{
    qLineEditUtility::SetCurrentInputMethod(m_pNumber, EDIT_DIAL_NUMBER);
    qLineEditUtility::SetCurrentInputMethod(m_pDelay, EDIT_NUMBER);
    AdvancedCallFeatureHotlineData stored;
    if (!NS_SETTING::CAdvancedCallFeatureController::GetInstance()->GetHotlineData(&stored)) {
        if (!m_bLoaded)
            ShowRowsUnread(*this);
        return LoadFailed();
    }
    ShowRowsRead(*this);
    SetCurrentPageData({QString::fromStdString(stored.number), QString::number(stored.delay)});
    GetCurrentPageData(m_snapshot); // what the edits could take of it
    m_bLoaded = true;
    return true;
}

void CDlgHotline::SetCurrentPageData(const HotlinePageDataType& data)
{
    LoadFieldText(m_pNumber, data.number.toStdString());
    LoadFieldText(m_pDelay, data.delay.toStdString());
}

void CDlgHotline::GetCurrentPageData(HotlinePageDataType& data) const
{
    data = {m_pNumber->text(), m_pDelay->text()};
}

bool CDlgHotline::ComparePageData(const HotlinePageDataType& a, const HotlinePageDataType& b) const
{
    return a.number == b.number && a.delay == b.delay;
}

bool CDlgHotline::IsStatusChanged()
{
    HotlinePageDataType shown;
    GetCurrentPageData(shown);
    return m_bLoaded && !ComparePageData(shown, m_snapshot);
}

// A number typed with blanks around it is stored without them. A number that the user leaves alone is stored as it
// came, even one longer than the edit; a save that changes nothing writes nothing.
bool CDlgHotline::SavePageData()
{
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    if (!IsStatusChanged())
        return true;
    AdvancedCallFeatureHotlineData record;
    record.number = TrimmedFieldText(m_pNumber);
    record.delay = FieldNumber(m_pDelay);
    if (!NS_SETTING::CAdvancedCallFeatureController::GetInstance()->SetHotlineData(record))
        return SaveFailed();
    GetCurrentPageData(m_snapshot);
    return true;
}

bool CDlgHotline::IsInputDataValid(InputDataErrorInfo& info)
{
    const QString number = m_pNumber->text();
    if (!number.isEmpty() && !qLineEditUtility::IsFormatValid(number, EDIT_DIAL_NUMBER))
        return Refuse(info, "Number is invalid!", m_pNumber);
    const QString delay = m_pDelay->text();
    if (!delay.isEmpty() && !qLineEditUtility::IsFormatValid(delay, EDIT_NUMBER))
        return Refuse(info, "Hotline delay is invalid!", m_pDelay);
    const int seconds = FieldNumber(m_pDelay);
    if (seconds < 0 || seconds > MAX_DELAY_SECONDS)
        return Refuse(info, "Hotline delay should be 0-10!", m_pDelay);
    return true;
}
