// A page that edits one stored record. It says which editor shows which field, and how the record is read and written;
// loading, comparing and saving are done here.
#pragma once

#include "platform/SubPage.h"
#include "platform/Widgets.h"
#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"

#include <QComboBox>

#include <functional>

template <typename Record>
class CRecordPage : public CDlgBaseSubPage
{
public:
    using CDlgBaseSubPage::CDlgBaseSubPage;

    bool LoadPageData() override { return LoadRecord() || LoadFailed(); }

    bool IsStatusChanged() override
    {
        Record stored;
        return m_bLoaded && ReadRecord(stored) && DiffersFrom(stored);
    }

    // Editors that were never filled hold blanks, which must not replace the stored record.
    bool SavePageData() override
    {
        if (!m_bLoaded)
            return LoadInsteadOfSaving(*this);
        Record record;
        return (ReadRecord(record) && GetPageData(&record) && WriteRecord(record)) || SaveFailed();
    }

    // Overwrites the fields that the page shows, and leaves the others.
    bool GetPageData(Record* record) const
    {
        if (!record)
            return false;
        for (const Field& field : m_fields)
            field.collect(*record);
        return true;
    }

protected:
    // Without the note, for a page that words its failure its own way.
    bool LoadRecord()
    {
        Record stored;
        if (!ReadRecord(stored))
            return false;
        for (const Field& field : m_fields)
            field.show(stored);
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

    bool DiffersFrom(Record record) const
    {
        return std::any_of(m_fields.begin(), m_fields.end(), [&](const Field& field) { return field.collect(record); });
    }

    // For a SavePageData() that leaves an unchanged record alone. It shows no note.
    bool WriteIfChanged()
    {
        Record record;
        if (!m_bLoaded || !ReadRecord(record))
            return false;
        return !DiffersFrom(record) || (GetPageData(&record) && WriteRecord(record));
    }

    // A SavePageData() that leaves an unchanged record alone, and says so when the record could not be written.
    bool SaveIfChanged(int failureNoteMs = NOTE_MS)
    {
        if (!m_bLoaded)
            return LoadInsteadOfSaving(*this);
        return WriteIfChanged() || SaveFailed(failureNoteMs);
    }

    void Bind(bool Record::*member, qCheckBox* toggle)
    {
        Bind(
            member, [toggle](bool on) { toggle->SetData(on); }, [toggle] { return toggle->GetData(); });
    }

    void Bind(std::string Record::*member, QLineEdit* edit)
    {
        Bind(
            member, [edit](const std::string& text) { LoadFieldText(edit, text); }, [edit] { return FieldText(edit); });
    }

    // A number in an edit. Text that is not a number counts as 0.
    void Bind(int Record::*member, QLineEdit* edit)
    {
        Bind(
            member, [edit](int number) { LoadFieldText(edit, std::to_string(number)); },
            [edit] { return FieldNumber(edit); });
    }

    // A stored value without an entry shows none, and stays as it is until the user chooses one.
    template <typename Value>
    void Bind(Value Record::*member, QComboBox* box)
    {
        m_fields.push_back(
            {[=](const Record& record) { box->setCurrentIndex(box->findData(static_cast<int>(record.*member))); },
             [=](Record& record) {
                 const auto chosen = static_cast<Value>(box->currentData().toInt());
                 return box->currentIndex() >= 0 && std::exchange(record.*member, chosen) != chosen;
             }});
    }

    // Shows something of the record that the page does not edit.
    void Display(std::function<void(const Record&)> show)
    {
        m_fields.push_back({std::move(show), [](Record&) { return false; }});
    }

    // Any other kind of editor: show(value) fills it, and get() reads it.
    template <typename Value, typename Show, typename Get>
    void Bind(Value Record::*member, Show show, Get get)
    {
        m_fields.push_back({[=](const Record& record) { show(record.*member); },
                            [=](Record& record) {
                                const Value shown = get();
                                return std::exchange(record.*member, shown) != shown;
                            }});
    }

private:
    struct Field
    {
        std::function<void(const Record&)> show;
        std::function<bool(Record&)> collect; // true when that changed the record
    };

    std::vector<Field> m_fields;
    Record m_loaded;
    bool m_bLoaded = false;
};
