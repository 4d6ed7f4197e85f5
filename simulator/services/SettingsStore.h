// The store behind platform/Config.h and every controller: the factory defaults, overlaid by the phone's settings file.
#pragma once

#include "simulator/services/SettingKeys.h"

#include <QObject>

#include <unordered_set>
#include <vector>

namespace sim {

constexpr char SETTINGS_FILE[] = "/config/settings.ini";

class SettingsStore : public QObject
{
    Q_OBJECT

public:
    // Nothing for a key that is neither stored nor has a default.
    std::optional<std::string> Find(const std::string& key);
    std::string Get(const std::string& key);
    int GetInt(const std::string& key);
    // The keys that the factory defaults make known.
    const SettingKeys& Keys();

    // True once all of it is on disk; otherwise nothing has changed. Login passwords and the PIN are hashed on the way.
    // The same write first drops the stored keys that start with one of the prefixes, which uncovers their defaults.
    [[nodiscard]] bool SetAll(const Settings& values, const std::vector<std::string>& droppedPrefixes = {});
    [[nodiscard]] bool Set(const std::string& key, const std::string& value);
    [[nodiscard]] bool SetInt(const std::string& key, int value);

    // Writes held back until the outermost group ends, as CConfigWriteGroup in platform/Config.h describes. EndGroup()
    // stores them when asked to commit and all went well, and otherwise drops them; an inner group only answers.
    void BeginGroup();
    [[nodiscard]] bool EndGroup(bool commit);
    // Whether a write of the open group has failed.
    bool GroupFailed() const { return m_levels.back().failed; }
    // While a box waits: the open group settles, storing what it holds or dropping it, and until ResumeGroup() writes
    // go straight to the file or into a group opened meanwhile. The groups then go on as before, a failed one failed.
    void PauseGroup();
    void WhenStored(std::function<void()> then);
    void ResumeGroup();

    // Forgets what is in memory, as a restart does. The files are read when a value is next needed.
    void Reload();

    // Removes the settings file.
    [[nodiscard]] bool ResetToDefaults();

signals:
    // After each write, with the keys written; after a reload or reset, with none. It is emitted from inside the
    // setter, so whoever redraws on it connects with Qt::QueuedConnection.
    void Changed(const QStringList& keys);

private:
    void Load();
    bool SetDamagedFileAside();

    bool m_loaded = false;
    bool m_fileIsDamaged = false;
    Settings m_defaults;
    Settings m_stored;
    bool Store(const Settings& next, const QStringList& keys);
    // One for the phone and one more for each box that waits while a group is open; writes go to the last.
    struct Level
    {
        int depth = 0;
        bool failed = false;
        std::optional<Settings> held; // what the stored settings become when the group commits
        QStringList heldKeys;
        std::vector<std::function<void()>> whenStored;
    };
    std::vector<Level> m_levels{1};
    std::optional<SettingKeys> m_keys;
    std::unordered_set<std::string> m_missedKeys; // read without a value, and looked up among the known keys
};

SettingsStore& Store();

} // namespace sim
