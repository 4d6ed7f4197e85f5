// Which editor of a page shows which field of a record: it fills the editors from a record, and writes into a record
// what a Save must store. One rule decides that, for every page: a field that the user left alone keeps its stored
// value as it was stored (blanks, markers, a translated text), unless the editor could not show that value and shows
// another in its place, which a Save then stores as shown. After a save the page compares with what it stored.
// CRecordPage uses it for a record of the store; a page that sends its record elsewhere uses it the same way.
#pragma once

#include "platform/Widgets.h"
#include "settings/pages/common/FieldText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// The rule for one field, for pages that compare by hand as well: whether a Save leaves the stored value alone. It
// does while the editor shows what the load showed, and the load showed the stored value itself, or nothing.
template <typename Value, typename Shown>
bool IsLeftAlone(const Value& storedAtLoad, const Shown& shownAtLoad, const Shown& shownNow)
{
    if constexpr (std::is_same_v<Shown, std::optional<Value>>)
        return shownNow == shownAtLoad && (!shownAtLoad || *shownAtLoad == storedAtLoad);
    else
        return shownNow == shownAtLoad && shownAtLoad == storedAtLoad;
}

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
    void ShowRecord(const Record& record) { Show(record, false); }

    // For a record read again: a field that the user has changed since the last one keeps what the user gave it.
    void ShowRecordKeepingChanges(const Record& record) { Show(record, true); }

    // Before any record was read: the editors show no value as if it had been read, and take no input. What a field
    // that still takes input shows then is what the user changes it from, so that a record read later keeps the change.
    void ShowNoRecord()
    {
        *m_showing = true;
        for (const Field& field : m_fields) {
            if (field.editor)
                ShowUnread(field.editor);
            if (field.unread)
                field.unread();
        }
        *m_showing = false;
    }

    // After a save stored the record: from now on a Save compares with it.
    void TakeAsStored(const Record& stored)
    {
        for (const Field& field : m_fields)
            field.take(stored);
    }

    void Bind(bool Record::*member, qCheckBox* toggle)
    {
        Bind(
            member, toggle, [toggle](bool on) { toggle->SetData(on); }, [toggle] { return toggle->GetData(); },
            [toggle](const std::function<void()>& edited) {
                QObject::connect(toggle->GetRadioButtonOn(), &QRadioButton::toggled, toggle, edited);
            });
    }

    void Bind(std::string Record::*member, QLineEdit* edit)
    {
        Bind(
            member, edit, [edit](const std::string& text) { LoadFieldText(edit, text); },
            [edit] { return FieldText(edit); }, WatchText(edit));
    }

    // A number in an edit. Text that is not a number counts as 0.
    void Bind(int Record::*member, QLineEdit* edit)
    {
        Bind(
            member, edit, [edit](int number) { LoadFieldText(edit, std::to_string(number)); },
            [edit] { return FieldNumber(edit); }, WatchText(edit));
    }

    // A stored value without an entry shows none, and stays as it is until the user chooses one.
    template <typename Value>
    void Bind(Value Record::*member, QComboBox* box)
    {
        Bind(
            member, box, [box](Value value) { box->setCurrentIndex(box->findData(static_cast<int>(value))); },
            [box]() -> std::optional<Value> {
                if (box->currentIndex() < 0)
                    return std::nullopt;
                return static_cast<Value>(box->currentData().toInt());
            },
            [box](const std::function<void()>& edited) {
                QObject::connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), box, edited);
            });
    }

    // Shows something of the record that the page does not edit.
    void Display(std::function<void(const Record&)> show)
    {
        m_fields.push_back({nullptr,
                            std::move(show),
                            [](const Record&) {},
                            [] { return false; },
                            [](Record&) { return false; },
                            [](const Record&, const Record&) { return true; },
                            {}});
    }

    // Any other kind of editor: show(value) fills it, and get() reads it, as a Value or as an optional one that is
    // empty while nothing is chosen. The field is written by the rule of IsLeftAlone(): a field left alone goes back
    // as it was stored, though the editor may show it trimmed, translated or as a number, while one that shows a
    // value in place of the stored one stores what it shows. The editor is what ShowNoRecord() empties and disables.
    // watch(edited), where given, has the editor call edited() on every change of what it shows: a field changed
    // since the record was shown is the user's even where it shows that record's value again, so that a record read
    // again does not take the place of what the user chose, and a Save stores it as shown.
    template <typename Value, typename Show, typename Get>
    void Bind(Value Record::*member, QWidget* editor, Show show, Get get,
              const std::function<void(const std::function<void()>&)>& watch = {})
    {
        struct Taken
        {
            bool taken = false;
            Value stored{};
            decltype(get()) shown{};
            bool edited = false;
            std::optional<decltype(get())> unread; // what it showed before any record was read
        };
        auto taken = std::make_shared<Taken>();
        if (watch) {
            watch([taken, showing = m_showing] {
                if (!*showing)
                    taken->edited = true;
            });
        }
        m_fields.push_back({editor, [=](const Record& record) { show(record.*member); },
                            [=](const Record& record) {
                                *taken = {true, record.*member, get(), false, std::nullopt};
                            },
                            [=] {
                                return taken->taken ? taken->edited || get() != taken->shown
                                                    : taken->unread && get() != *taken->unread;
                            },
                            [=](Record& record) {
                                const auto shown = get();
                                return !(taken->taken && !taken->edited &&
                                         IsLeftAlone(taken->stored, taken->shown, shown)) &&
                                       ChangeMember(record.*member, shown);
                            },
                            [=](const Record& a, const Record& b) { return a.*member == b.*member; },
                            [=] {
                                if (!taken->taken && !taken->unread)
                                    taken->unread = get();
                            }});
    }

    // The same for an editor that ShowNoRecord() leaves alone.
    template <typename Value, typename Show, typename Get>
    void Bind(Value Record::*member, Show show, Get get)
    {
        Bind(member, nullptr, std::move(show), std::move(get));
    }

private:
    void Show(const Record& record, bool keepChanges)
    {
        *m_showing = true;
        std::vector<const Field*> shown;
        for (const Field& field : m_fields) {
            if (keepChanges && field.changed())
                continue;
            if (field.editor)
                ShowRead(field.editor);
            field.show(record);
            shown.push_back(&field);
        }
        for (const Field* field : shown)
            field->take(record);
        *m_showing = false;
    }

    // Has an edit call edited() whenever its text changes.
    static std::function<void(const std::function<void()>&)> WatchText(QLineEdit* edit)
    {
        return [edit](const std::function<void()>& edited) {
            QObject::connect(edit, &QLineEdit::textChanged, edit, edited);
        };
    }

    struct Field
    {
        QWidget* editor;
        std::function<void(const Record&)> show;
        std::function<void(const Record&)> take; // the record as stored, and what the editor shows now
        std::function<bool()> changed;           // since the record last shown or stored, or since none could be
        std::function<bool(Record&)> collect;    // true when that changed the record
        std::function<bool(const Record&, const Record&)> same;
        std::function<void()> unread; // before any record was read, takes what the editor shows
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
    std::shared_ptr<bool> m_showing = std::make_shared<bool>(false); // while the page fills its editors itself
};
