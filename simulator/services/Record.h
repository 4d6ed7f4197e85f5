// Keeps a plain struct in the settings store. The struct is described once:
//
//     const sim::Record<HotlineData> HOTLINE("Hotline", {{"Number", &HotlineData::number},
//                                                        {"Delay", &HotlineData::delay}});
//
// and HOTLINE.Read(data) and HOTLINE.Write(data) then use the keys Hotline.Number and Hotline.Delay.
#pragma once

#include "simulator/services/SettingsFormat.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace sim {

// The most entries that a list reads, so that a mistyped count cannot exhaust the memory.
constexpr int MAX_LIST_SIZE = 10'000;

// Values on their way out of the store. It notes whether one of them was made to fail.
class RecordReader
{
public:
    std::optional<std::string> Text(const std::string& key);
    std::optional<int> Number(const std::string& key);
    int ListSize(const std::string& key);
    bool Failed() const { return m_failed; }

private:
    bool m_failed = false;
};

// Values on their way into the store, of one record or of several, which Commit() stores all or not at all.
class RecordWriter
{
public:
    void Text(const std::string& key, const std::string& value) { m_values[key] = value; }
    // A number that is stored already keeps the text it is stored as, such as " 80" or "05".
    void Number(const std::string& key, int value);
    void ListSize(const std::string& key, int size);
    [[nodiscard]] bool Commit() const;

private:
    Settings m_values;
    std::vector<std::string> m_replacedLists;
};

// One stored value for a controller's out-parameter: false, with it untouched, when the read was made to fail. A
// number reads as SettingsStore::GetInt() gives it.
[[nodiscard]] bool ReadSetting(const std::string& key, std::string* out);
[[nodiscard]] bool ReadSetting(const std::string& key, int* out);

// "Hotline" and "Delay" give "Hotline.Delay"; an empty half gives the other one.
std::string JoinKey(const std::string& prefix, const std::string& name);

template <class T>
struct Field;

template <class T>
using Fields = std::vector<Field<T>>;

namespace detail {

template <class T, class = void>
constexpr bool IS_LIST = false;
template <class T>
constexpr bool IS_LIST<T, std::void_t<typename T::value_type>> = !std::is_same_v<T, std::string>;

// `fields` is empty for a number, a text or a list of those; otherwise it is the one table of the struct inside.
template <class T, class... Table>
void Load(RecordReader& reader, const std::string& key, T& value, const Table&... fields)
{
    if constexpr (std::is_same_v<T, std::string>) {
        value = reader.Text(key).value_or(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(reader.Number(key).value_or(static_cast<int>(value)));
    } else if constexpr (IS_LIST<T>) {
        value.assign(reader.ListSize(key), {});
        int number = 0;
        for (auto& item : value)
            Load(reader, JoinKey(key, std::to_string(++number)), item, fields...);
    } else {
        for (const Field<T>& field : (fields, ...))
            field.load(reader, JoinKey(key, field.name), value);
    }
}

template <class T, class... Table>
void Save(RecordWriter& writer, const std::string& key, const T& value, const Table&... fields)
{
    if constexpr (std::is_same_v<T, std::string>) {
        writer.Text(key, value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        writer.Number(key, static_cast<int>(value));
    } else if constexpr (IS_LIST<T>) {
        writer.ListSize(key, static_cast<int>(value.size()));
        int number = 0;
        for (const auto& item : value)
            Save(writer, JoinKey(key, std::to_string(++number)), item, fields...);
    } else {
        for (const Field<T>& field : (fields, ...))
            field.save(writer, JoinKey(key, field.name), value);
    }
}

} // namespace detail

// One member of T: an int, bool, enumeration or std::string, or a vector or list of those. For a member that is a
// struct or a list of structs, that struct's Fields follow as a third argument.
// A list is kept as Name.Count, Name.1, Name.2 and so on. A member without a usable value reads as it is in T{}.
template <class T>
struct Field
{
    template <class Member, class Owner, class... Table>
    Field(const char* keyName, Member Owner::*member, const Table&... fields)
        : name(keyName), load([=](RecordReader& reader, const std::string& key, T& record) {
              record.*member = T{}.*member;
              detail::Load(reader, key, record.*member, fields...);
          }),
          save([=](RecordWriter& writer, const std::string& key, const T& record) {
              detail::Save(writer, key, record.*member, fields...);
          })
    {}

    std::string name;
    std::function<void(RecordReader&, const std::string&, T&)> load;
    std::function<void(RecordWriter&, const std::string&, const T&)> save;
};

// A T kept under a key prefix, which may be empty. T is a struct with these fields; for a list of them see RecordList.
template <class T, class Struct = T>
class Record
{
public:
    Record(std::string prefix, Fields<Struct> fields) : m_prefix(std::move(prefix)), m_fields(std::move(fields)) {}

    // One of several instances: At(3) of "LineKey" is "LineKey3", and In("Account2") of "Dnd" is "Account2.Dnd".
    Record At(int number) const { return {m_prefix + std::to_string(number), m_fields}; }
    Record In(const std::string& group) const { return {JoinKey(group, m_prefix), m_fields}; }

    // False, with the record untouched, when the read was made to fail. Members that are not described are left alone.
    [[nodiscard]] bool Read(T& record) const
    {
        RecordReader reader;
        T result = record;
        detail::Load(reader, m_prefix, result, m_fields);
        if (!reader.Failed())
            record = std::move(result);
        return !reader.Failed();
    }
    // The same for a controller's out-parameter: false for none.
    [[nodiscard]] bool Read(T* record) const { return record && Read(*record); }

    // For callers that have no way to report a failure: injected faults do not reach it.
    T Get() const
    {
        RecordReader reader;
        T record{};
        detail::Load(reader, m_prefix, record, m_fields);
        return record;
    }

    [[nodiscard]] bool Write(const T& record) const
    {
        RecordWriter writer;
        Stage(writer, record);
        return writer.Commit();
    }

    // Makes the record part of a larger write.
    void Stage(RecordWriter& writer, const T& record) const { detail::Save(writer, m_prefix, record, m_fields); }

private:
    std::string m_prefix;
    Fields<Struct> m_fields;
};

// A whole vector or list of structs, described by the fields of one.
template <class List>
using RecordList = Record<List, typename List::value_type>;

} // namespace sim
