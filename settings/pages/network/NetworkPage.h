// What the network pages share. They write only a record that has changed, store texts trimmed, and after a write
// raise the flag that has the phone reboot.
#pragma once

#include "platform/Network.h"
#include "settings/frame/NetworkChangeObject.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/RecordPage.h"

inline NS_SETTING::CNetworkController& Network()
{
    return *NS_SETTING::CNetworkController::GetInstance();
}

// Always true, which is SavePageData()'s answer then.
inline bool NetworkChanged()
{
    GetNetworkChangeObjectInstance()->SetNetworkChangeFlag(true);
    return true;
}

template <typename Record>
class CNetworkPage : public CRecordPage<Record>
{
public:
    using CRecordPage<Record>::CRecordPage;

    bool IsStatusChanged() override
    {
        Record stored;
        return ReadStored(stored) && IsChanged(stored);
    }

    bool SavePageData() override
    {
        if (!this->HasRecord())
            return LoadInsteadOfSaving(*this);
        Record record;
        return ReadStored(record) ? SaveOver(record) : SaveFailed(m_iNoteMs);
    }

protected:
    virtual bool IsChanged(const Record& stored) const { return this->DiffersFrom(stored); }

    bool ReadStored(Record& record) const { return this->HasRecord() && this->ReadRecord(record); }

    bool SaveOver(Record stored)
    {
        if (!IsChanged(stored))
            return true;
        this->GetPageData(&stored);
        return this->WriteRecord(stored) ? NetworkChanged() : SaveFailed(m_iNoteMs);
    }

    QLineEdit* BindTrimmed(std::string Record::*member, QLineEdit* edit)
    {
        this->Bind(
            member, [edit](const std::string& text) { LoadFieldText(edit, text); },
            [edit] { return QString::fromStdString(FieldText(edit)).trimmed().toStdString(); });
        return edit;
    }

    int m_iNoteMs = NOTE_MS;
};
