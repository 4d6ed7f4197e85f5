#include "simulator/services/Sound.h"

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "simulator/services/Faults.h"
#include "simulator/services/PhoneRoot.h"
#include "simulator/services/Record.h"
#include "simulator/services/Reset.h"
#include "simulator/services/SettingsStore.h"

#include <QDir>

namespace {

constexpr char RING_KEY[] = "Ring.Current";
constexpr char RING_LIST_NAME[] = "Ring.Files";

const sim::Record<SoundGeneralData> SOUND("Sound", {{"KeypressSound", &SoundGeneralData::keypressSound}});
const QStringList RING_FILES = {"*.wav", "*.mp3"};

std::string g_playing;
bool g_keypressMuted = false;
const sim::ResetHook g_reset([] {
    g_playing.clear();
    g_keypressMuted = false;
});

} // namespace

bool NS_SETTING::CSoundController::GetRingFileList(RingFileListData* out) const
{
    if (!out || sim::ShouldFail(sim::FAIL_READS, RING_LIST_NAME))
        return false;
    for (const char* folder : {sim::FACTORY_RING_FOLDER, sim::USER_RING_FOLDER}) {
        for (const QFileInfo& file : sim::FilesMatching(QDir(MapPhonePath(folder)), RING_FILES, QDir::Name))
            out->paths.push_back(folder + file.fileName().toStdString());
    }
    return true;
}

std::string NS_SETTING::CSoundController::GetCurrentRingPath() const
{
    return sim::Store().Get(RING_KEY);
}

bool NS_SETTING::CSoundController::SetCurrentRingPath(const std::string& path)
{
    return sim::Store().Set(RING_KEY, path);
}

void NS_SETTING::CSoundController::PlayRing(const std::string& path)
{
    g_playing = path;
    app_log(LOG_SHELL, LEVEL_TRACE, "Playing %s\n", path.c_str());
}

void NS_SETTING::CSoundController::StopRing()
{
    if (!std::exchange(g_playing, {}).empty())
        app_log(LOG_SHELL, LEVEL_TRACE, "Ring stopped\n");
}

bool NS_SETTING::CSoundController::GetGeneralData(SoundGeneralData* out) const
{
    return SOUND.Read(out);
}

bool NS_SETTING::CSoundController::SetGeneralData(const SoundGeneralData& data)
{
    return SOUND.Write(data);
}

void NS_SETTING::CSoundController::SetKeypressSoundMuted(bool muted)
{
    g_keypressMuted = muted;
}

bool sim::KeyClicksSound()
{
    return !g_keypressMuted && SOUND.Get().keypressSound;
}

std::string sim::PlayingRing()
{
    return g_playing;
}
