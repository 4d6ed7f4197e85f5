// The anonymous call page of one account, as the phone itself keeps it: hiding the number locally, the codes that
// ask the server to hide it or to reject anonymous callers, and rejecting them. A hosted PBX sees to the codes itself,
// and then only the two switches are shown.
#pragma once

#include "platform/AnonymousCall.h"
#include "settings/pages/common/FeatureCodes.h"
#include "settings/pages/common/RecordPage.h"

class CDlgAnonymousCall : public CRecordPage<AnonymousCallData>
{
    Q_OBJECT
public:
    explicit CDlgAnonymousCall(QWidget* parent);

    bool LoadPageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;

private:
    void InitData();
    void BindCode(std::string AnonymousCallData::*member, QLineEdit* edit);
    bool ReadRecord(AnonymousCallData& record) const override;
    bool WriteRecord(const AnonymousCallData& record) override;

    FeatureCodes m_callCodes;
    FeatureCodes m_rejectCodes;
};
