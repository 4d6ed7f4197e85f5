/*
 * Serves settings from three layers: the writes an open group holds back, the stored file and the
 * factory defaults. Files are read at first use, and again after Reload(). SetAll() either adds to
 * the held copy of the current level or has Store() rewrite the whole file and announce the keys.
 * Groups nest by a depth count within a level, while PauseGroup() pushes a new level, so that code
 * run meanwhile is outside the group. The classes at the end tie groups and pauses to a scope.
 */
#include "simulator/services/SettingsStore.h"

#include "platform/Config.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "simulator/services/Faults.h"
#include "simulator/services/PhoneRoot.h"
#include "simulator/services/Secrets.h"

#include <QDir>
#include <QSaveFile>

namespace sim {
namespace {

constexpr char DEFAULTS_FOLDER[] = "/phone/factory/defaults";

std::optional<Settings> ReadFile(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::string text = file.readAll().toStdString();
    // readAll() returns what it got even after an error, so the error has to be checked
    // separately. Unreadable and damaged files look the same to the caller.
    return file.error() == QFile::NoError ? ParseSettings(text) : std::nullopt;
}

Settings ReadDefaults()
{
    Settings defaults;
    for (const QFileInfo& file : FilesMatching(QDir(MapPhonePath(DEFAULTS_FOLDER)), {"*.ini"})) {
        if (std::optional<Settings> settings = ReadFile(file.filePath()))
            defaults.merge(*settings);
        else
            app_log(LOG_SHELL, LEVEL_ERROR, "The defaults in %s are damaged\n", qUtf8Printable(file.fileName()));
    }
    return defaults;
}

bool WriteFile(const Settings& settings)
{
    const QByteArray text = QByteArray::fromStdString(FormatSettings(settings));
    // QSaveFile fills a temporary file that replaces the old one only at commit(), so a failed
    // step leaves the previous settings in place. Access is limited to the owner before the text
    // goes in.
    QSaveFile file(MapPhonePath(SETTINGS_FILE));
    // commit() alone would not notice that the last buffer did not fit on the disk.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(text) == text.size() && file.flush() && file.commit())
        return true;
    app_log(LOG_SHELL, LEVEL_ERROR, "Cannot write %s: %s\n", SETTINGS_FILE, qUtf8Printable(file.errorString()));
    return false;
}

} // namespace

std::optional<std::string> SettingsStore::Find(const std::string& key)
{
    Load();
    const Level& level = m_levels.back();
    // The held settings are a full copy with the group's changes applied, so they stand in for
    // m_stored. A key that the group dropped then falls through to its default.
    const Settings* current = level.held ? &*level.held : &m_stored;
    for (const Settings* layer : {current, static_cast<const Settings*>(&m_defaults)}) {
        if (const auto found = layer->find(key); found != layer->end())
            return found->second;
    }
    // Without a default the key cannot be set from the command line, and its value is left to each reader's guess.
    // Pages read the same few missing keys again at every opening, so each is looked at once.
    if (m_missedKeys.insert(key).second && !m_keys->Knows(key))
        app_log(LOG_SHELL, LEVEL_WARNING, "The phone reads %s, which has no default\n", key.c_str());
    return std::nullopt;
}

std::string SettingsStore::Get(const std::string& key)
{
    return Find(key).value_or("");
}

int SettingsStore::GetInt(const std::string& key)
{
    // A missing key, an empty value and a text that is no number all read as 0.
    return ParseInt(Get(key)).value_or(0);
}

const SettingKeys& SettingsStore::Keys()
{
    Load();
    return *m_keys;
}

bool SettingsStore::SetAll(const Settings& values, const std::vector<std::string>& droppedPrefixes)
{
    Load();
    Level& level = m_levels.back();
    // A save that has lost a write stores none of the rest either. The simulator's own keys, which make the faults,
    // can always be set.
    const bool own =
        std::all_of(values.begin(), values.end(), [](const auto& entry) { return StartsWith(entry.first, "Sim."); });
    if (level.depth > 0 && level.failed && !own)
        return false;
    // Changes go into a copy, so a refused key further on leaves nothing half done. Prefixes are
    // dropped before the values are set, so one call can replace a list by a shorter one.
    Settings next = level.held.value_or(m_stored);
    for (const std::string& prefix : droppedPrefixes) {
        // Keys are sorted, so those with the prefix stand together, starting at lower_bound().
        for (auto entry = next.lower_bound(prefix); entry != next.end() && StartsWith(entry->first, prefix);)
            entry = next.erase(entry);
    }

    if (!own && ShouldFailThisWrite()) {
        // Only an open group remembers the failure; outside one, the next write starts afresh.
        level.failed = level.failed || level.depth > 0;
        return false;
    }
    QStringList keys;
    for (const auto& [key, value] : values) {
        if (!IsValidKey(key) || ShouldFail(FAIL_WRITES, key)) {
            level.failed = level.failed || level.depth > 0;
            return false;
        }
        next[key] = value;
        keys += QString::fromStdString(key);
    }
    // Covers the whole copy, not just the new values, so a secret that the file still has in the
    // clear is hashed at the next write. Reads within the group already see the hash.
    HashClearSecrets(next);
    if (level.depth > 0) {
        level.held = std::move(next);
        level.heldKeys += keys;
        return true;
    }
    return Store(next, keys);
}

bool SettingsStore::Store(const Settings& next, const QStringList& keys)
{
    if (!SetDamagedFileAside() || !WriteFile(next))
        return false;
    // Memory follows only once the file is written, and the signal comes last, so that its
    // receivers read the new values.
    m_stored = next;
    emit Changed(keys);
    return true;
}

bool SettingsStore::Set(const std::string& key, const std::string& value)
{
    return SetAll({{key, value}});
}

bool SettingsStore::SetInt(const std::string& key, int value)
{
    return Set(key, std::to_string(value));
}

void SettingsStore::BeginGroup()
{
    ++m_levels.back().depth;
}

bool SettingsStore::EndGroup(bool commit)
{
    Level& level = m_levels.back();
    if (level.depth == 0)
        return false;
    // A failure inside counts for the whole group: after an inner EndGroup(false), the outer
    // EndGroup(true) stores nothing and returns false.
    level.failed = level.failed || !commit;
    if (--level.depth > 0)
        return !level.failed;

    // The level is emptied before anything is stored, because receivers of Changed() and the
    // callbacks may write or open a group themselves. A group without writes leaves the file alone
    // but still runs its callbacks; a failed one drops them.
    std::optional<Settings> held = std::exchange(level.held, std::nullopt);
    const QStringList keys = std::exchange(level.heldKeys, {});
    std::vector<std::function<void()>> whenStored = std::exchange(level.whenStored, {});
    if (std::exchange(level.failed, false) || (held && !Store(*held, keys)))
        return false;
    for (const std::function<void()>& then : whenStored)
        then();
    return true;
}

// Stores what the group has so far, which a later failure of the group cannot take back. If that
// fails, or the group had failed before, the held writes and callbacks are dropped and the group
// stays failed after the pause.
void SettingsStore::PauseGroup()
{
    Level& level = m_levels.back();
    if (std::optional<Settings> held = std::exchange(level.held, std::nullopt); held && !level.failed)
        level.failed = !Store(*held, std::exchange(level.heldKeys, {}));
    level.heldKeys.clear();
    std::vector<std::function<void()>> whenStored = std::exchange(level.whenStored, {});
    const bool stored = !level.failed;
    m_levels.emplace_back();
    // Run on the new level, so what these callbacks write is stored at once instead of joining the
    // paused group.
    if (stored) {
        for (const std::function<void()>& then : whenStored)
            then();
    }
}

void SettingsStore::WhenStored(std::function<void()> then)
{
    if (m_levels.back().depth == 0)
        then();
    else
        m_levels.back().whenStored.push_back(std::move(then));
}

void SettingsStore::ResumeGroup()
{
    // The first level has to remain, since the other methods rely on m_levels.back(). A group left
    // open during the pause loses its held writes here.
    if (m_levels.size() > 1)
        m_levels.pop_back();
}

void SettingsStore::Reload()
{
    m_loaded = false;
    // Writes held back are forgotten with the rest of memory, and their group can no longer commit.
    for (Level& level : m_levels) {
        level.held.reset();
        level.heldKeys.clear();
        level.failed = level.depth > 0;
    }
    // No keys are named, as any of them may read differently now. A receiver that reads one
    // triggers Load().
    emit Changed({});
}

bool SettingsStore::ResetToDefaults()
{
    QFile file(MapPhonePath(SETTINGS_FILE));
    if (file.exists() && !file.remove())
        return false;
    // What a save held back is gone with the rest, which is no failure of that save.
    std::vector<bool> failed;
    for (const Level& level : m_levels)
        failed.push_back(level.failed);
    Reload();
    // Reload() has marked the open groups as failed. Restoring the flags lets them commit what
    // they write from now on.
    for (std::size_t index = 0; index < failed.size(); ++index)
        m_levels[index].failed = failed[index];
    return true;
}

void SettingsStore::Load()
{
    if (std::exchange(m_loaded, true))
        return;

    const QString name = MapPhonePath(SETTINGS_FILE);
    // A file that does not exist counts as empty settings; only one that exists but cannot be read
    // or parsed counts as damaged.
    const std::optional<Settings> stored = QFile::exists(name) ? ReadFile(name) : Settings();
    m_defaults = ReadDefaults();
    m_keys.emplace(m_defaults);
    m_missedKeys.clear();
    m_stored = stored.value_or(Settings());
    m_fileIsDamaged = !stored;
    SetDamagedFileAside();
}

// False while a damaged file is still in place: it must not be written over.
bool SettingsStore::SetDamagedFileAside()
{
    if (!m_fileIsDamaged)
        return true;

    QString aside;
    // Takes the first free number: with .damaged-1 present, the file becomes .damaged-2.
    for (int number = 1; aside.isEmpty() || QFile::exists(MapPhonePath(aside)); ++number)
        aside = QString("%1.damaged-%2").arg(SETTINGS_FILE).arg(number);
    // After a failed rename the flag stays set, so Store() tries again before the next write and
    // refuses to write until it works.
    m_fileIsDamaged = !QDir().rename(MapPhonePath(SETTINGS_FILE), MapPhonePath(aside));
    app_log(LOG_SHELL, LEVEL_ERROR, "%s is damaged and %s %s; using the defaults\n", SETTINGS_FILE,
            m_fileIsDamaged ? "cannot be moved to" : "was kept as", qUtf8Printable(aside));
    return !m_fileIsDamaged;
}

// Never destroyed: the library's singletons may read settings while the process exits.
SettingsStore& Store()
{
    static auto* store = new SettingsStore;
    return *store;
}

} // namespace sim

int configParser_GetConfigInt(const std::string& key)
{
    return sim::Store().GetInt(key);
}

std::string configParser_GetConfigString(const std::string& key)
{
    return sim::Store().Get(key);
}

bool configParser_SetConfigString(const std::string& key, const std::string& value)
{
    return sim::Store().Set(key, value);
}

CConfigWriteGroup::CConfigWriteGroup()
{
    sim::Store().BeginGroup();
}

CConfigWriteGroup::~CConfigWriteGroup()
{
    // A group that goes out of scope without Commit() is abandoned, and any group around it fails
    // too.
    if (m_bOpen)
        static_cast<void>(sim::Store().EndGroup(false));
}

bool CConfigWriteGroup::Commit()
{
    // Closing comes first, so a second Commit() returns false and the destructor does not end the
    // group again.
    return std::exchange(m_bOpen, false) && sim::Store().EndGroup(true);
}

bool CConfigWriteGroup::HasFailed() const
{
    return sim::Store().GroupFailed();
}

void CConfigWriteGroup::WhenStored(std::function<void()> then)
{
    sim::Store().WhenStored(std::move(then));
}

CConfigWriteGroupPause::CConfigWriteGroupPause()
{
    sim::Store().PauseGroup();
}

// Removes the newest level, so pauses must end in the reverse order of their start.
CConfigWriteGroupPause::~CConfigWriteGroupPause()
{
    sim::Store().ResumeGroup();
}
