// The screen: its backlight, the wallpaper, and the contrast of the expansion modules.
#pragma once

#include "platform/Singleton.h"

#include <list>
#include <string>

struct DisplayGeneralData
{
    int activeLevel = 0;   // 1 to 10, while the phone is in use
    int inactiveLevel = 0; // BACKLIGHT_LOW or BACKLIGHT_OFF, once the time has run out
    int backlightTime = 0; // seconds before the light falls; 0 keeps it on
};

constexpr int BACKLIGHT_OFF = 0;
constexpr int BACKLIGHT_LOW = 1;

// Full paths of the pictures that can be the wallpaper, in the order in which they are offered.
struct WallPaperListData
{
    std::list<std::string> paths;
};

// What CommonUnits_GetImageType() tells of a picture file.
enum IMAGE_TYPE : int { IMAGE_TYPE_NONE = 0, IMAGE_TYPE_PNG = 1, IMAGE_TYPE_JPEG = 2, IMAGE_TYPE_BMP = 3 };

namespace NS_SETTING {

class CDisplayController : public Singleton<CDisplayController>
{
public:
    [[nodiscard]] bool GetGeneralData(DisplayGeneralData* out) const;
    [[nodiscard]] bool SetGeneralData(const DisplayGeneralData& data);

    // Appends to the list.
    [[nodiscard]] bool GetWallpaperListData(WallPaperListData* out) const;
    // A full path as the list spells it, or "".
    std::string GetCurrentWallpaper() const;
    [[nodiscard]] bool SetCurrentWallpaper(const std::string& path);
    // Deletes one of the user's own pictures from the list: 0 on success. System wallpapers stay.
    int RemoveWallpaper(const std::string& path);
};

// The contrast of the expansion modules, 1 to 10.
class CContrastController : public Singleton<CContrastController>
{
public:
    int GetCurrentContrastLevel() const;
    // The same for a caller that says when it cannot be read: false, with the out-parameter untouched, then.
    [[nodiscard]] bool GetCurrentContrastLevel(int* level) const;
    [[nodiscard]] bool SetCurrentContrastLevel(int level);
};

} // namespace NS_SETTING

// The backlight service. While its events are closed it leaves the light at the level last set.
void backlight_SetBacklightLevel(int level);
void backlight_OpenBacklightEvent(bool open);
// Takes up the stored settings.
void backlight_RefreshEvent();

// How many expansion modules are attached.
int dsskey_GetEXPNum();

// The expansion modules' drawing thread, and its message that sets a module's contrast.
constexpr char EXP_DRAW_THREAD[] = "exp_draw_thead";
constexpr unsigned MSG_EXP_DRAW = 0x6001;
constexpr unsigned EXP_DRAW_CONTRAST = 43;

struct ExpContrastData
{
    int module = 0;   // 0 for the first
    int contrast = 0; // the level times 10
};

IMAGE_TYPE CommonUnits_GetImageType(const std::string& path);
