// The AES key page: the two keys with which the phone decrypts provisioned configuration files, the common one and the
// one for files named after its MAC address. Keys show only as dots and are stored without blanks at either end.
#pragma once

#include "platform/AesKey.h"
#include "settings/pages/common/RecordPage.h"

class CDlgSetAESKey : public CRecordPage<AesKeyData>
{
    Q_OBJECT
public:
    explicit CDlgSetAESKey(QWidget* parent);

    bool LoadPageData() override;
    bool SavePageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;

private:
    void InitData();
    void BindKey(std::string AesKeyData::*member, QLineEdit* edit);
    bool ReadRecord(AesKeyData& record) const override;
    bool WriteRecord(const AesKeyData& record) override;

    QLineEdit* m_pCommonKey = nullptr;
    QLineEdit* m_pMacKey = nullptr;
};
