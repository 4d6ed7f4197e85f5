/*
 * Puts the simulator's services into a known state and observes them during a test. The capture
 * classes hook themselves in when constructed and unhook when destroyed. The message queue calls a
 * plain function, which finds its object through a global pointer; that is why only one message
 * capture may exist at a time.
 */
#include "tests/support/Services.h"

#include "platform/FileSystem.h"
#include "simulator/services/Log.h"
#include "simulator/services/Reset.h"
#include "tests/support/TestLoop.h"

#include <QFile>

#include <algorithm>
#include <climits>

namespace test {
namespace {

MessageCapture* g_messageCapture = nullptr;

} // namespace

void ResetServices()
{
    sim::ResetServices();
    EXPECT_TRUE(sim::Store().ResetToDefaults());
    // Comes after the reset to defaults, which could otherwise undo it.
    Set(sim::REPLY_DELAY, 0);
}

void Set(const std::string& key, const std::string& value)
{
    EXPECT_TRUE(sim::Store().Set(key, value)) << key;
}

void Set(const std::string& key, int value)
{
    Set(key, std::to_string(value));
}

std::string SettingsFileText()
{
    QFile file(MapPhonePath(sim::SETTINGS_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

ScopedSetting::ScopedSetting(std::string key, const std::string& value)
    : m_key(std::move(key)), m_previous(sim::Store().Get(m_key))
{
    Set(m_key, value);
}

WriteCounter::WriteCounter(const std::string& prefix)
{
    connect(&sim::Store(), &sim::SettingsStore::Changed, this, [this, prefix](const QStringList& keys) {
        // Adds 1 for each signal with a matching key, however many match: a write of two account
        // labels counts once, one of "Sim.Account1.State" alone not at all.
        m_count += std::any_of(keys.begin(), keys.end(), [&](const QString& key) {
            return key.startsWith(QString::fromStdString(prefix)) && !key.startsWith("Sim.");
        });
    });
}

LogCapture::LogCapture()
{
    sim::SetLogSink([this](const std::string& line) { m_text += line + '\n'; });
}

LogCapture::~LogCapture()
{
    // The sink refers to this object and must be gone before the text is.
    sim::SetLogSink({});
}

MessageCapture::MessageCapture()
{
    // Set before registering and cleared after unregistering, so the handler finds an object
    // whenever it is called.
    g_messageCapture = this;
    EtlMsgHandler_RegisterMsgHandle(0, UINT_MAX, OnMessage);
}

MessageCapture::~MessageCapture()
{
    EtlMsgHandler_UnregisterMsgHandle(0, UINT_MAX, OnMessage);
    g_messageCapture = nullptr;
}

std::vector<unsigned> MessageCapture::Ids() const
{
    std::vector<unsigned> ids;
    for (const auto& msg : m_messages)
        ids.push_back(msg.message);
    return ids;
}

bool MessageCapture::WaitFor(unsigned id) const
{
    return WaitUntil([&] {
        return std::any_of(m_messages.begin(), m_messages.end(), [id](const auto& msg) { return msg.message == id; });
    });
}

int MessageCapture::OnMessage(ETL_MsgQueueHelper::msgObject& msg)
{
    g_messageCapture->m_messages.push_back(msg);
    return 0;
}

} // namespace test
