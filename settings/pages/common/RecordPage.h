// A page that edits one stored record. It says which editor shows which field, and how the record is read and written;
// loading, comparing and saving are done here.
#pragma once

#include "platform/Config.h"
#include "platform/SubPage.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/RecordFields.h"

template <typename Record>
class CRecordPage : public CDlgBaseSubPage, protected RecordFields<Record>
{
    using Fields = RecordFields<Record>;

public:
    using CDlgBaseSubPage::CDlgBaseSubPage;

    bool LoadPageData() override { return LoadRecord() || LoadFailed(); }

    bool IsStatusChanged() override
    {
        Record stored;
        return m_bLoaded && ReadRecord(stored) && DiffersFrom(stored);
    }

    // Editors that were never filled hold blanks, which must not replace the stored record.
    bool SavePageData() override { return SaveIfChanged(); }

    using Fields::GetPageData;

protected:
    // Without the note, for a page that words its failure its own way. Until a read succeeds, the editors show no
    // value and take no input; a read that fails later leaves what they show.
    bool LoadRecord()
    {
        Record stored;
        if (!ReadRecord(stored)) {
            if (!m_bLoaded)
                this->ShowNoRecord();
            return false;
        }
        ShowRecordKeepingChanges(stored);
        m_loaded = stored;
        m_bLoaded = true;
        return true;
    }

    virtual bool ReadRecord(Record& record) const = 0;
    virtual bool WriteRecord(const Record& record) = 0;

    // False while the editors have not been filled.
    bool HasRecord() const { return m_bLoaded; }

    // True while the editors show what the last load put there or, before any load, still show a blank record.
    bool IsUntouched() const { return !DiffersFrom(m_loaded); }

    // The record as the page shows it: the last one loaded, with what the user has changed.
    Record ShownRecord() const { return Collected(m_loaded); }

    // Whether a record differs from ShownRecord() in a field that the page shows.
    bool ShownRecordDiffersFrom(const Record& other) const { return this->ShownFieldsDiffer(ShownRecord(), other); }

    // For a SavePageData() that leaves an unchanged record alone. It shows no note.
    bool WriteIfChanged()
    {
        Record record;
        if (!m_bLoaded || !ReadRecord(record))
            return false;
        if (!DiffersFrom(record))
            return true;
        record = Collected(record);
        return WriteRecord(record) && Stored(record);
    }

    // After the record was written: once it is stored, the next Save compares with it. Always true.
    bool Stored(const Record& record)
    {
        CConfigWriteGroup::WhenStored([page = QPointer<QObject>(this), this, record] {
            if (!page)
                return;
            this->TakeAsStored(record);
            m_loaded = record;
        });
        return true;
    }

    // A SavePageData() that leaves an unchanged record alone, and says so when the record could not be written.
    bool SaveIfChanged(int failureNoteMs = NOTE_MS)
    {
        if (!m_bLoaded)
            return LoadInsteadOfSaving(*this);
        return WriteIfChanged() || SaveFailed(failureNoteMs);
    }

    using Fields::Bind;
    using Fields::Collected;
    using Fields::DiffersFrom;
    using Fields::Display;
    using Fields::ShowRecord;
    using Fields::ShowRecordKeepingChanges;

private:
    Record m_loaded;
    bool m_bLoaded = false;
};
