// The two caches that all pixmaps come from: the theme, loaded as a whole, and any other picture, loaded on request.
// Paths are phone paths. A picture that cannot be had is a null pixmap; a reference is valid until its entry is
// dropped.
#pragma once

#include <QPixmap>

#include <map>
#include <string>

namespace ETL_MsgQueueHelper {
class msgObject;
}

constexpr char THEME_FOLDER[] = "/phone/resource/theme/ZamoImage";

struct __FastPixmap
{
    std::string name; // Relative to the image folder.
    std::string path;
    QPixmap pixmap;
    QByteArray file; // A theme picture's file, read but not yet decoded: most are never shown.
};

class CBaseImageManager
{
    Q_DISABLE_COPY_MOVE(CBaseImageManager)

public:
    virtual ~CBaseImageManager() = default;

    virtual const QPixmap& GetImage(const char* path) = 0;
    virtual bool IsImageInCache(const char* path);
    virtual bool FreeImageFromCache(const char* key);
    virtual __FastPixmap* FindImage(const char* key);

    // An entry's key is its relative name with byName, else its path. A key that is taken keeps its entry.
    virtual const QPixmap& LoadImage(const char* path, bool byName);
    virtual __FastPixmap* AddNode(const char* path, bool byName);

    // Loads one file, or a folder with its sub-folders, which then becomes the image folder.
    bool LoadImageList(const char* path, bool byName);

    // Without caching only the picture loaded last is kept.
    void SetImageCacheStrategy(bool cacheAll) { m_bCacheAll = cacheAll; }
    int GetCacheImageCount() const { return static_cast<int>(m_mapCache.size()); }
    void FreeImageResource();

    // The path relative to the image folder, or the path itself when it lies outside. Valid until the next call.
    const char* GetFileNameByPath(const char* path);

    static bool IsImage(const char* path);

    // Loads a file whose suffix may not tell its format.
    static bool LoadQpixmap(QPixmap& pixmap, const char* path);

protected:
    explicit CBaseImageManager(bool fallbackLoading);

    const QPixmap m_pmDefault;

private:
    bool LoadEntry(__FastPixmap& entry) const;
    // Adds the picture without decoding it yet, where the cache keeps the files of a whole theme.
    __FastPixmap* AddPicture(const char* path, bool byName);
    // The entry, its picture decoded, and given to the entries that share its file.
    __FastPixmap* Decoded(__FastPixmap* entry);
    void ShareSameFile(__FastPixmap& entry) const;

    const bool m_bFallbackLoading;
    bool m_bCacheAll = true;
    __FastPixmap m_spare;
    std::map<std::string, __FastPixmap, std::less<>> m_mapCache;
    std::string m_strImageFolder;
    std::string m_strRelativeName;
};

// Answers from memory only: the shell loads the theme before it shows the first window.
class CThemeManager : public CBaseImageManager
{
public:
    CThemeManager();

    const QPixmap& GetImage(const char* path) override;
    bool FreeImageFromCache(const char* path) override;
    __FastPixmap* FindImage(const char* path) override;

    bool LoadTheme(const char* folder);
    // False, and nothing changes, for the theme that is already loaded.
    bool ReloadTheme(const char* folder);
    void UnloadFreeTheme();
    std::string GetThemeFilePath() const { return m_strThemePath; }

private:
    std::string m_strThemePath;
};

// Keeps a picture until the shell reports that its file has changed.
class CImageManager : public CBaseImageManager
{
public:
    CImageManager();
    ~CImageManager() override;

    const QPixmap& GetImage(const char* path) override;
    // The picture from the cache where it is there, else read for the caller alone: a preview that shows one picture
    // after another keeps none of them in memory.
    QPixmap PeekImage(const char* path);

    static int OnMessage(ETL_MsgQueueHelper::msgObject& message);
};

CThemeManager* GetThemeManager();
CImageManager* GetImageManager();

// Both take a path below the theme folder, such as "common/widget/subpage_bg.png".
std::string ThemePath(const std::string& relative);
const QPixmap& ThemeImage(const std::string& relative);
