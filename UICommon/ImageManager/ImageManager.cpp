#include "UICommon/ImageManager/ImageManager.h"

#include "UICommon/ImageManager/PixmapFile.h"
#include "platform/EtlFile.h"
#include "platform/EtlTrace.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/MessageQueue.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <utility>

namespace {

constexpr unsigned MSG_FILE_CHANGED = 0x10007;
constexpr unsigned FILE_KINDS_WITH_PICTURES[] = {86, 88};
constexpr int FILE_NAMED_IN_EXTRA_DATA = 1;

constexpr int WITH_SUB_FOLDERS = 1;

// The numbers by which the trace tells the warnings apart.
enum WarningLine {
    LINE_ADD_FAILED = 153,
    LINE_CACHED_LOAD_FAILED = 201,
    LINE_KEY_TAKEN = 213,
    LINE_SPARE_LOAD_FAILED = 249,
    LINE_NO_FILE = 348,
    LINE_THEME_FAILED = 531,
};

void Warn(WarningLine line, const QString& text)
{
    ETL_TraceHelper::etlWarningMessage(false, "../UICommon/ImageManager/ImageManager", line, qUtf8Printable(text));
}

bool IsEmpty(const char* text)
{
    return !text || !*text;
}

QString SuffixOf(const char* path)
{
    return QFileInfo(path).suffix().toLower();
}

// The files of a theme are read whole, and only checked to be pictures, until they are shown.
bool ReadPictureFile(QByteArray& bytes, const QString& phonePath)
{
    QFile file(MapPhonePath(phonePath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}

// Pixmaps must not outlive the application object, which a function-local static does.
template <class Manager>
Manager* Instance()
{
    static Manager manager;
    [[maybe_unused]] static const bool releasedInTime = (qAddPostRoutine([] { manager.FreeImageResource(); }), true);
    return &manager;
}

} // namespace

CBaseImageManager::CBaseImageManager(bool fallbackLoading) : m_bFallbackLoading(fallbackLoading) {}

bool CBaseImageManager::IsImageInCache(const char* path)
{
    return FindImage(path) != nullptr;
}

bool CBaseImageManager::FreeImageFromCache(const char* key)
{
    return !IsEmpty(key) && m_mapCache.erase(key) > 0;
}

__FastPixmap* CBaseImageManager::FindImage(const char* key)
{
    const auto found = IsEmpty(key) ? m_mapCache.end() : m_mapCache.find(std::string_view(key));
    return found == m_mapCache.end() ? nullptr : Decoded(&found->second);
}

const QPixmap& CBaseImageManager::LoadImage(const char* path, bool byName)
{
    const __FastPixmap* entry = Decoded(AddPicture(path, byName));
    return entry ? entry->pixmap : m_pmDefault;
}

__FastPixmap* CBaseImageManager::AddPicture(const char* path, bool byName)
{
    if (!PhoneFileExists(path) || !IsImage(path))
        return nullptr;
    __FastPixmap* entry = AddNode(path, byName);
    if (!entry)
        Warn(LINE_ADD_FAILED, "Add QPixmap to cache error!");
    return entry;
}

__FastPixmap* CBaseImageManager::Decoded(__FastPixmap* entry)
{
    if (!entry || entry->file.isEmpty())
        return entry;
    const QByteArray file = std::exchange(entry->file, {});
    entry->pixmap = QPixmap::fromImage(QImage::fromData(file));
    if (entry->pixmap.isNull())
        Warn(LINE_CACHED_LOAD_FAILED, QString::asprintf("Load Image(%s) Fail!", entry->path.c_str()));
    for (auto& [key, other] : m_mapCache) {
        if (other.file.isSharedWith(file)) {
            other.pixmap = entry->pixmap;
            other.file.clear();
        }
    }
    return entry;
}

// A theme may give one picture under several names; their entries share its file, and so later its decoded copy.
void CBaseImageManager::ShareSameFile(__FastPixmap& entry) const
{
    for (const auto& [key, other] : m_mapCache) {
        if (!other.file.isEmpty() && other.file == entry.file) {
            entry.file = other.file;
            return;
        }
    }
}

__FastPixmap* CBaseImageManager::AddNode(const char* path, bool byName)
{
    if (!PhoneFileExists(path))
        return nullptr;

    __FastPixmap entry = {GetFileNameByPath(path), path, {}, {}};
    if (!m_bCacheAll) {
        m_spare = std::move(entry);
        return LoadEntry(m_spare) ? &m_spare : nullptr;
    }

    const std::string key = byName ? entry.name : entry.path;
    if (m_mapCache.count(key)) {
        Warn(LINE_KEY_TAKEN, "Insert Map Item Fail!");
        return nullptr;
    }
    if (!LoadEntry(entry))
        return nullptr;
    ShareSameFile(entry);
    return &(m_mapCache[key] = std::move(entry));
}

bool CBaseImageManager::LoadEntry(__FastPixmap& entry) const
{
    const char* path = entry.path.c_str();
    bool loaded = false;
    if (m_bFallbackLoading)
        loaded = LoadQpixmap(entry.pixmap, path);
    else if (m_bCacheAll)
        loaded = ReadPictureFile(entry.file, path);
    else
        loaded = ReadPixmapFile(entry.pixmap, path);
    if (!loaded)
        Warn(m_bCacheAll ? LINE_CACHED_LOAD_FAILED : LINE_SPARE_LOAD_FAILED,
             QString::asprintf("Load Image(%s) Fail!", path));
    return loaded;
}

bool CBaseImageManager::LoadImageList(const char* path, bool byName)
{
    if (!m_bCacheAll || !PhoneFileExists(path))
        return false;
    if (!QFileInfo(MapPhonePath(path)).isDir()) {
        LoadImage(path, byName);
        return true;
    }

    m_strImageFolder = path;
    chStringList files;
    ETL_SubClass::etlFindFile(path, "*.png;*.jpg;*.bmp;*.gif", files, WITH_SUB_FOLDERS);
    for (const chString& file : files)
        AddPicture(file.c_str(), byName);
    return true;
}

void CBaseImageManager::FreeImageResource()
{
    m_mapCache.clear();
    m_spare = {};
}

const char* CBaseImageManager::GetFileNameByPath(const char* path)
{
    if (m_strImageFolder.empty() || !path)
        return path;

    std::string name = path;
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.size() <= m_strImageFolder.size() || name.find(m_strImageFolder) == std::string::npos)
        return path;
    return m_strRelativeName.assign(name, m_strImageFolder.size()).c_str();
}

bool CBaseImageManager::IsImage(const char* path)
{
    return QStringList{"", "jpg", "png", "gif", "bmp", "jpeg"}.contains(SuffixOf(path));
}

bool CBaseImageManager::LoadQpixmap(QPixmap& pixmap, const char* path)
{
    if (!path)
        return false;
    if (!PhoneFileExists(path)) {
        Warn(LINE_NO_FILE, QString::asprintf("File(%s) not Exsit!", path));
        return false;
    }

    QByteArrayList formats = {"JPG", "JPEG", "PNG", "GIF", "BMP"};
    formats.removeOne(SuffixOf(path).toUpper().toUtf8());
    return ReadPixmapFile(pixmap, path, formats);
}

CThemeManager::CThemeManager() : CBaseImageManager(false) {}

const QPixmap& CThemeManager::GetImage(const char* path)
{
    if (const __FastPixmap* entry = FindImage(path))
        return entry->pixmap;
    if (!IsEmpty(path))
        app_log(LOG_PICTURE, LEVEL_DETAIL, "Theme image missing: %s\n", path);
    return m_pmDefault;
}

bool CThemeManager::FreeImageFromCache(const char* path)
{
    return CBaseImageManager::FreeImageFromCache(GetFileNameByPath(path));
}

__FastPixmap* CThemeManager::FindImage(const char* path)
{
    return CBaseImageManager::FindImage(GetFileNameByPath(path));
}

bool CThemeManager::LoadTheme(const char* folder)
{
    if (!LoadImageList(folder, true)) {
        Warn(LINE_THEME_FAILED, QString::asprintf("Load Theme(%s) Fail!", folder));
        return false;
    }
    m_strThemePath = folder;
    return true;
}

bool CThemeManager::ReloadTheme(const char* folder)
{
    if (!folder || m_strThemePath == folder)
        return false;
    UnloadFreeTheme();
    return LoadTheme(folder);
}

void CThemeManager::UnloadFreeTheme()
{
    m_strThemePath.clear();
    FreeImageResource();
}

CImageManager::CImageManager() : CBaseImageManager(true)
{
    EtlMsgHandler_RegisterMsgHandle(MSG_FILE_CHANGED, MSG_FILE_CHANGED, OnMessage);
}

CImageManager::~CImageManager()
{
    EtlMsgHandler_UnregisterMsgHandle(MSG_FILE_CHANGED, MSG_FILE_CHANGED, OnMessage);
}

const QPixmap& CImageManager::GetImage(const char* path)
{
    const __FastPixmap* entry = FindImage(path);
    return entry ? entry->pixmap : LoadImage(path, false);
}

QPixmap CImageManager::PeekImage(const char* path)
{
    if (const __FastPixmap* entry = FindImage(path))
        return entry->pixmap;
    QPixmap picture;
    if (!IsEmpty(path) && PhoneFileExists(path) && IsImage(path) && LoadQpixmap(picture, path))
        return picture;
    return m_pmDefault;
}

int CImageManager::OnMessage(ETL_MsgQueueHelper::msgObject& message)
{
    const auto& kinds = FILE_KINDS_WITH_PICTURES;
    if (message.message != MSG_FILE_CHANGED || message.lParam != FILE_NAMED_IN_EXTRA_DATA ||
        std::count(std::begin(kinds), std::end(kinds), message.wParam) == 0)
        return 0;

    GetImageManager()->FreeImageFromCache(static_cast<const char*>(message.GetExtraData()));
    return 1;
}

CThemeManager* GetThemeManager()
{
    return Instance<CThemeManager>();
}

CImageManager* GetImageManager()
{
    return Instance<CImageManager>();
}

std::string ThemePath(const std::string& relative)
{
    return THEME_FOLDER + ('/' + relative);
}

const QPixmap& ThemeImage(const std::string& relative)
{
    return GetThemeManager()->GetImage(ThemePath(relative).c_str());
}
