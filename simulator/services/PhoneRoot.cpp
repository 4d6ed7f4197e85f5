#include "simulator/services/PhoneRoot.h"

#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QSaveFile>

#include <algorithm>

namespace {

QString g_root;

bool MatchesWildcard(QStringView name, QStringView pattern)
{
    // The last * met and where in the name it was tried: a mismatch after it lets that * take one character more.
    qsizetype star = -1;
    qsizetype starName = 0;
    qsizetype at = 0;
    for (qsizetype position = 0; position < name.size();) {
        if (at < pattern.size() && pattern[at] == '*') {
            star = at++;
            starName = position;
        } else if (at < pattern.size() &&
                   (pattern[at] == '?' || pattern[at].toCaseFolded() == name[position].toCaseFolded())) {
            ++at;
            ++position;
        } else if (star >= 0) {
            at = star + 1;
            position = ++starName;
        } else {
            return false;
        }
    }
    while (at < pattern.size() && pattern[at] == '*')
        ++at;
    return at == pattern.size();
}

bool CopyFile(const QString& source, const QString& target)
{
    QFile input(source);
    QSaveFile output(target);
    return QDir().mkpath(QFileInfo(target).path()) && input.open(QIODevice::ReadOnly) &&
           output.open(QIODevice::WriteOnly) && output.write(input.readAll()) >= 0 && output.commit();
}

// A file that the root already has is good enough when it cannot be renewed, so that a read-only root still starts.
bool CopyFactoryContent()
{
    const QDir factory(QCoreApplication::applicationDirPath() + "/factory");
    bool complete = factory.exists();
    for (QDirIterator files(factory.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next();
        const QFileInfo copy(g_root + source.mid(factory.path().size()));
        if (!copy.exists() || copy.lastModified() < files.fileInfo().lastModified())
            complete &= CopyFile(source, copy.filePath()) || copy.exists();
    }
    return complete;
}

// Only a new root gets them, so that one the user has deleted stays away.
void CopySampleWallpapers()
{
    const QDir own(g_root + "/data/wallpaper");
    if (own.exists())
        return;
    for (const QFileInfo& sample : QDir(g_root + "/phone/factory/wallpaper").entryInfoList(QDir::Files))
        CopyFile(sample.filePath(), own.filePath(sample.fileName()));
}

} // namespace

bool sim::MountRoot(const QString& folder)
{
    g_root = QDir(folder).absolutePath();
    if (!QDir().mkpath(g_root + "/config") || !QDir().mkpath(g_root + "/tmp") || !CopyFactoryContent())
        return false;
    CopySampleWallpapers();
    return true;
}

QString sim::RootFolder()
{
    return g_root;
}

QString MapPhonePath(const QString& phonePath)
{
    QString path = QDir::cleanPath('/' + phonePath);
    const QString parent = "/..";
    while (path == parent || path.startsWith(parent + '/')) // As on the phone, the root is its own parent.
        path.remove(0, parent.size());
    return g_root + path;
}

bool sim::MatchesWildcards(const QString& name, const QStringList& patterns)
{
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const QString& pattern) { return MatchesWildcard(name, pattern); });
}

QFileInfoList sim::FilesMatching(const QDir& folder, const QStringList& patterns, QDir::SortFlags sort)
{
    QFileInfoList files = folder.entryInfoList(QDir::Files, sort);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const QFileInfo& file) { return !MatchesWildcards(file.fileName(), patterns); }),
                files.end());
    return files;
}
