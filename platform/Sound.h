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
};

} // namespace NS_SETTING
