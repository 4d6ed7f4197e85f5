// Which editor of a page shows which field of a record: it fills the editors from a record, and writes into a record
// only the fields that the user has changed since, so that a field left alone goes back exactly as it was loaded.
// CRecordPage uses it for a record of the store; a page that sends its record elsewhere uses it the same way.
#pragma once

#include "platform/Widgets.h"
#include "settings/pages/common/FieldText.h"

#include <QComboBox>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

template <typename Record>
class RecordFields
{
public:
    // Overwrites the fields that the user has changed since the load, and leaves the others.
    bool GetPageData(Record* record) const
    {
        if (!record)
            return false;
        for (const Field& field : m_fields)
            field.collect(*record);
        return true;
    }

protected:
    // Whether writing what the user changed would change the record.
    bool DiffersFrom(Record record) const
    {
        return std::any_of(m_fields.begin(), m_fields.end(), [&](const Field& field) { return field.collect(record); });
    }

    Record Collected(Record record) const
    {
        GetPageData(&record);
        return record;
    }

    // Whether two records differ in a field that the page shows.
    bool ShownFieldsDiffer(const Record& a, const Record& b) const
    {
        return std::any_of(m_fields.begin(), m_fields.end(), [&](const Field& field) { return !field.same(a, b); });
    }

    // Fills the editors, and takes what they then show as untouched.
    void ShowRecord(const Record& record)
    {
        for (const Field& field : m_fields)
            field.show(record);
        for (const Field& field : m_fields)
            field.takeAsShown();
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
        Bind(
            member, [box](Value value) { box->setCurrentIndex(box->findData(static_cast<int>(value))); },
            [box]() -> std::optional<Value> {
                if (box->currentIndex() < 0)
                    return std::nullopt;
                return static_cast<Value>(box->currentData().toInt());
            });
    }

    // Shows something of the record that the page does not edit.
    void Display(std::function<void(const Record&)> show)
    {
        m_fields.push_back(
            {std::move(show), [] {}, [](Record&) { return false; }, [](const Record&, const Record&) { return true; }});
    }

    // Any other kind of editor: show(value) fills it, and get() reads it, as a Value or as an optional one that is
    // empty while nothing is chosen. While get() gives what it gave right after the load, the field is untouched and
    // its stored value is written back as it was stored: the editor may show it trimmed, translated or as a number.
    template <typename Value, typename Show, typename Get>
    void Bind(Value Record::*member, Show show, Get get)
    {
        struct Loaded
        {
            bool taken = false;
            decltype(get()) shown{};
        };
        auto loaded = std::make_shared<Loaded>();
        m_fields.push_back({[=](const Record& record) { show(record.*member); },
                            [=] {
                                *loaded = {true, get()};
                            },
                            [=](Record& record) {
                                const auto shown = get();
                                return !(loaded->taken && loaded->shown == shown) &&
                                       ChangeMember(record.*member, shown);
                            },
                            [=](const Record& a, const Record& b) { return a.*member == b.*member; }});
    }

private:
    struct Field
    {
        std::function<void(const Record&)> show;
        std::function<void()> takeAsShown;
        std::function<bool(Record&)> collect; // true when that changed the record
        std::function<bool(const Record&, const Record&)> same;
    };

    template <typename Value>
    static bool ChangeMember(Value& member, const Value& shown)
    {
        return std::exchange(member, shown) != shown;
    }

    template <typename Value>
    static bool ChangeMember(Value& member, const std::optional<Value>& shown)
    {
        return shown && ChangeMember(member, *shown);
    }

    std::vector<Field> m_fields;
};
