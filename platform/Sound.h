// Ring tones and the keypress sound.
#pragma once

#include "platform/Singleton.h"

#include <list>
#include <string>

struct SoundGeneralData
{
    bool keypressSound = false;
};

// Full paths of the ring files, in the order in which they are offered.
struct RingFileListData
{
    std::list<std::string> paths;
};

namespace NS_SETTING {

class CSoundController : public Singleton<CSoundController>
{
public:
    // Appends to the list.
    [[nodiscard]] bool GetRingFileList(RingFileListData* out) const;
    // The ring in use, spelled as in the list.
    std::string GetCurrentRingPath() const;
    [[nodiscard]] bool SetCurrentRingPath(const std::string& path);
    // Replaces what plays.
    void PlayRing(const std::string& path);
    void StopRing();

    [[nodiscard]] bool GetGeneralData(SoundGeneralData* out) const;
    // Stores the setting and applies it at once.
    [[nodiscard]] bool SetGeneralData(const SoundGeneralData& data);
    // Silences key clicks for now, or lets them sound again as the stored setting says. Nothing of it is stored: a
    // restart ends it, and a write of the setting in the meantime is kept for when it ends.
    void SetKeypressSoundMuted(bool muted);
};

} // namespace NS_SETTING
