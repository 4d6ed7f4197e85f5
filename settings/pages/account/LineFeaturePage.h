// A page for a feature with on and off codes that is set for one line or for the whole phone.
#pragma once

#include "platform/Forwarding.h"
#include "settings/pages/common/FeatureCodes.h"
#include "settings/pages/common/RecordPage.h"

template <typename Record>
class CLineFeaturePage : public CRecordPage<Record>
{
public:
    using CRecordPage<Record>::CRecordPage;

    // The data is the line id, an int; null stands for the whole phone.
    void BeforeSetSubPage(void* data) override
    {
        if (data)
            m_iLineId = *static_cast<const int*>(data);
    }

    bool IsInputDataValid(InputDataErrorInfo& info) override { return m_codes.Check(info); }

protected:
    int LineId() const { return m_iLineId; }

    void AddCodeRows(PageRows& rows)
    {
        m_codes.AddTo(rows);
        this->Bind(&Record::onCode, m_codes.on);
        this->Bind(&Record::offCode, m_codes.off);
        qLineEditUtility::SetCurrentInputMethod(m_codes.on, EDIT_DIAL_NUMBER);
        qLineEditUtility::SetCurrentInputMethod(m_codes.off, EDIT_DIAL_NUMBER);
    }

private:
    FeatureCodes m_codes;
    int m_iLineId = PHONE_WIDE_LINE;
};
