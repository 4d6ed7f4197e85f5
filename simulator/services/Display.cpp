/*
 * Serves the wallpaper, contrast and backlight settings from the store, and keeps the backlight's
 * live state in memory. A level set by a page overrides the stored one until the backlight events
 * are opened or refreshed; BacklightLevel works out which of the two counts. To keep the screen
 * dark a page has to close the events, because level 0 means the stored level while they are open.
 */
#include "simulator/services/Display.h"

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "simulator/services/Dsskey.h"
#include "simulator/services/Faults.h"
#include "simulator/services/PhoneRoot.h"
#include "simulator/services/Record.h"
#include "simulator/services/Reset.h"
#include "simulator/services/SettingsStore.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

constexpr char WALLPAPER_KEY[] = "Wallpaper";
constexpr char CONTRAST_KEY[] = "Contrast.Level";
constexpr char EXPANSION_MODULES_KEY[] = "Sim.ExpansionModules";
constexpr int BRIGHTEST = 10;

// System wallpapers first, then the user's own.
constexpr const char* WALLPAPER_FOLDERS[] = {"/phone/resource/sys-res/image/", sim::USER_WALLPAPER_FOLDER};
const QStringList PICTURE_FILES = {"*.png", "*.jpg", "*.jpeg", "*.bmp"};

const sim::Record<DisplayGeneralData> BACKLIGHT("Backlight", {{"ActiveLevel", &DisplayGeneralData::activeLevel},
                                                              {"InactiveLevel", &DisplayGeneralData::inactiveLevel},
                                                              {"Time", &DisplayGeneralData::backlightTime}});

struct Backlight
{
    int level = 0; // as a page set it; 0 for the stored level
    // While false, the level is taken as it stands, 0 included, and refreshing does not touch it.
    bool eventsOpen = true;
};

Backlight g_backlight;
// Puts back the stored level and open events, so what a page left behind does not outlast a reset.
const sim::ResetHook g_reset([] { g_backlight = {}; });

std::list<std::string> Wallpapers()
{
    std::list<std::string> paths;
    for (const char* folder : WALLPAPER_FOLDERS) {
        const QDir files(MapPhonePath(folder));
        // The list holds phone paths, folder plus file name, and not the mapped ones, because
        // IsUserWallpaper compares them with the phone path it is given.
        for (const QFileInfo& file : sim::FilesMatching(files, PICTURE_FILES, QDir::Name))
            paths.push_back(folder + file.fileName().toStdString());
    }
    return paths;
}

bool IsUserWallpaper(const std::string& path)
{
    // /data/wallpaper/../a.png starts with the folder but equals no listed path, as those have a
    // plain file name after it. The prefix test is still needed, since system wallpapers are
    // listed too.
    const std::list<std::string> listed = Wallpapers();
    return sim::StartsWith(path, sim::USER_WALLPAPER_FOLDER) &&
           std::find(listed.begin(), listed.end(), path) != listed.end();
}

} // namespace

bool NS_SETTING::CDisplayController::GetGeneralData(DisplayGeneralData* out) const
{
    return BACKLIGHT.Read(out);
}

bool NS_SETTING::CDisplayController::SetGeneralData(const DisplayGeneralData& data)
{
    return BACKLIGHT.Write(data);
}

bool NS_SETTING::CDisplayController::GetWallpaperListData(WallPaperListData* out) const
{
    if (!out || sim::ShouldFail(sim::FAIL_READS, WALLPAPER_KEY))
        return false;
    // Adds to the end, so entries the caller already had stay in front.
    out->paths.splice(out->paths.end(), Wallpapers());
    return true;
}

std::string NS_SETTING::CDisplayController::GetCurrentWallpaper() const
{
    return sim::Store().Get(WALLPAPER_KEY);
}

bool NS_SETTING::CDisplayController::SetCurrentWallpaper(const std::string& path)
{
    return sim::Store().Set(WALLPAPER_KEY, path);
}

// Only a listed picture of the user's own folder goes, so that no path can reach anything else. When it was the
// wallpaper, the factory wallpaper takes its place.
int NS_SETTING::CDisplayController::RemoveWallpaper(const std::string& path)
{
    enum { REMOVED = 0, REFUSED = 1, FAILED = 2 };
    if (!IsUserWallpaper(path))
        return REFUSED;
    if (!QFile::remove(MapPhonePath(QString::fromStdString(path))))
        return FAILED;
    // The file is gone by now, so a store that fails is logged and the result is still REMOVED.
    if (GetCurrentWallpaper() == path && !sim::Store().SetAll({}, {WALLPAPER_KEY}))
        app_log(LOG_SHELL, LEVEL_WARNING, "The deleted wallpaper stays chosen\n");
    return REMOVED;
}

int NS_SETTING::CContrastController::GetCurrentContrastLevel() const
{
    return sim::Store().GetInt(CONTRAST_KEY);
}

bool NS_SETTING::CContrastController::GetCurrentContrastLevel(int* level) const
{
    return sim::ReadSetting(CONTRAST_KEY, level);
}

bool NS_SETTING::CContrastController::SetCurrentContrastLevel(int level)
{
    return sim::Store().SetInt(CONTRAST_KEY, level);
}

int dsskey_GetEXPNum()
{
    // A settings file edited by hand may still hold more than the phone can take.
    return std::clamp(sim::Store().GetInt(EXPANSION_MODULES_KEY), 0, sim::MODULE_COUNT);
}

void backlight_SetBacklightLevel(int level)
{
    // 15 becomes 10 and -3 becomes 0. With events open, 0 does not darken the screen but brings
    // back the stored level.
    g_backlight.level = std::clamp(level, 0, BRIGHTEST);
    app_log(LOG_SHELL, LEVEL_DETAIL, "Backlight level %d\n", g_backlight.level);
}

// Open events take the light back to the stored level.
void backlight_OpenBacklightEvent(bool open)
{
    g_backlight.eventsOpen = open;
    if (open)
        g_backlight.level = 0;
}

void backlight_RefreshEvent()
{
    if (g_backlight.eventsOpen)
        g_backlight.level = 0;
}

int sim::BacklightLevel()
{
    if (g_backlight.level > 0 || !g_backlight.eventsOpen)
        return g_backlight.level;
    // Held to at least 1, so a stored 0 still lights the screen; the result 0 comes from the
    // branch above, with the events closed.
    return std::clamp(BACKLIGHT.Get().activeLevel, 1, BRIGHTEST);
}

bool sim::BacklightEventsOpen()
{
    return g_backlight.eventsOpen;
}

IMAGE_TYPE CommonUnits_GetImageType(const std::string& path)
{
    QFile file(MapPhonePath(QString::fromStdString(path)));
    if (!file.open(QIODevice::ReadOnly))
        return IMAGE_TYPE_NONE;
    const QByteArray pngSignature("\x89PNG\r\n\x1a\n"); // the longest of the three
    // A shorter file just gives fewer bytes, and a longer signature then does not match. The
    // file's name plays no part: a JPEG named a.png is told as a JPEG.
    const QByteArray head = file.read(pngSignature.size());
    if (head.startsWith(pngSignature))
        return IMAGE_TYPE_PNG;
    if (head.startsWith("\xff\xd8\xff"))
        return IMAGE_TYPE_JPEG;
    if (head.startsWith("BM"))
        return IMAGE_TYPE_BMP;
    return IMAGE_TYPE_NONE;
}
