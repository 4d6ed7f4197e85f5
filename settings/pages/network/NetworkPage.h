// What the network pages share. They write only a record that has changed, store texts trimmed, and after a write
// raise the flag that has the phone reboot.
#pragma once

#include "platform/Config.h"
#include "platform/Network.h"
#include "settings/frame/NetworkChangeObject.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/RecordPage.h"

#include <functional>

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

    // Writes the page's record when it changed, after what `first` writes; the save's write group lands them together.
    // `first` answers false when a write fails and says whether it wrote.
    bool SaveOver(Record stored, const std::function<bool(bool& wrote)>& first = {})
    {
        bool changed = false;
        bool failed = first && !first(changed);
        const bool wroteRecord = !failed && IsChanged(stored);
        if (wroteRecord) {
            this->GetPageData(&stored);
            changed = true;
            failed = !this->WriteRecord(stored);
        }
        if (!failed && wroteRecord)
            this->Stored(stored);
        if (failed)
            return SaveFailed(m_iNoteMs);
        return !changed || NetworkChanged();
    }

    QLineEdit* BindTrimmed(std::string Record::*member, QLineEdit* edit)
    {
        this->Bind(
            member, edit, [edit](const std::string& text) { LoadFieldText(edit, text); },
            [edit] { return TrimmedFieldText(edit); });
        return edit;
    }

    int m_iNoteMs = NOTE_MS;
};
