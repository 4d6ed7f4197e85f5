// Control over the simulator's services in a test. Each class has its effect for as long as the object lives.
#pragma once

#include "simulator/services/Faults.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/services/Requests.h"
#include "simulator/services/SettingsStore.h"

#include <gtest/gtest.h>

namespace test {

// Factory settings, nothing pending, and requests that are answered without delay.
void ResetServices();

// Stores a setting, and fails the test if that does not work.
void Set(const std::string& key, const std::string& value);
void Set(const std::string& key, int value);

// The bytes of the settings file.
std::string SettingsFileText();

class ServiceTest : public testing::Test
{
protected:
    ServiceTest() { ResetServices(); }
};

class ScopedSetting
{
public:
    ScopedSetting(std::string key, const std::string& value);
    ~ScopedSetting() { Set(m_key, m_previous); }
    Q_DISABLE_COPY_MOVE(ScopedSetting)

private:
    std::string m_key;
    std::string m_previous;
};

// Makes the keys or requests with this prefix fail, besides those that already do.
template <const char* FAULT_KEY>
struct Failing : ScopedSetting
{
    explicit Failing(const std::string& prefix = "*")
        : ScopedSetting(FAULT_KEY, sim::Store().Get(FAULT_KEY) + ',' + prefix)
    {}
};
using FailingReads = Failing<sim::FAIL_READS>;
using FailingWrites = Failing<sim::FAIL_WRITES>;
using FailingRequests = Failing<sim::FAIL_REQUESTS>;

// Counts the successful writes that hold a key with this prefix. The simulator's own keys do not count.
class WriteCounter : private QObject
{
public:
    explicit WriteCounter(const std::string& prefix = {});
    int Count() const { return m_count; }

private:
    int m_count = 0;
};

// Collects the log, whatever its level. One at a time.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    // Every line so far, each ended by a newline.
    const std::string& Text() const { return m_text; }
    bool Contains(const std::string& part) const { return m_text.find(part) != std::string::npos; }

private:
    std::string m_text;
};

// Collects every message that the queue delivers. One at a time.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    Q_DISABLE_COPY_MOVE(MessageCapture)

    const std::vector<ETL_MsgQueueHelper::msgObject>& Messages() const { return m_messages; }
    std::vector<unsigned> Ids() const;

    // Lets the event loop run until a message with this id has come. False when none does.
    [[nodiscard]] bool WaitFor(unsigned id) const;

private:
    static int OnMessage(ETL_MsgQueueHelper::msgObject& msg);

    std::vector<ETL_MsgQueueHelper::msgObject> m_messages;
};

} // namespace test
