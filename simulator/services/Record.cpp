#include "simulator/services/Record.h"

#include "simulator/services/Faults.h"
#include "simulator/services/SettingsStore.h"

#include <algorithm>

namespace sim {
namespace {

constexpr char LIST_SIZE_NAME[] = "Count";

} // namespace

std::string JoinKey(const std::string& prefix, const std::string& name)
{
    return prefix.empty() || name.empty() ? prefix + name : prefix + '.' + name;
}

std::optional<std::string> RecordReader::Text(const std::string& key)
{
    m_failed = m_failed || ShouldFail(FAIL_READS, key);
    return Store().Find(key);
}

std::optional<int> RecordReader::Number(const std::string& key)
{
    return ParseInt(Text(key).value_or(""));
}

int RecordReader::ListSize(const std::string& key)
{
    return std::clamp(Number(JoinKey(key, LIST_SIZE_NAME)).value_or(0), 0, MAX_LIST_SIZE);
}

bool ReadSetting(const std::string& key, std::string* out)
{
    if (!out || ShouldFail(FAIL_READS, key))
        return false;
    *out = Store().Get(key);
    return true;
}

bool ReadSetting(const std::string& key, int* out)
{
    if (!out || ShouldFail(FAIL_READS, key))
        return false;
    *out = Store().GetInt(key);
    return true;
}

void RecordWriter::Number(const std::string& key, int value)
{
    const std::optional<std::string> stored = Store().Find(key);
    Text(key, stored && ParseInt(*stored) == value ? *stored : std::to_string(value));
}

void RecordWriter::ListSize(const std::string& key, int size)
{
    Number(JoinKey(key, LIST_SIZE_NAME), size);
    // Only the numbered entries go: the record may keep other fields under the same prefix.
    for (char digit = '1'; digit <= '9'; ++digit)
        m_replacedLists.push_back(JoinKey(key, {digit}));
}

bool RecordWriter::Commit() const
{
    return Store().SetAll(m_values, m_replacedLists);
}

} // namespace sim
