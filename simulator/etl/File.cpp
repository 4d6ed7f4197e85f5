/*
 * Finds, tests and reads files by their phone paths, which HostFile maps to the host's file
 * system. ReadText decodes a whole file at once for both etlDumpTextFileW and chFile_WText. The
 * latter then serves lines from memory, so the file is not held open between Open and ReadString.
 */
#include "platform/EtlFile.h"

#include "platform/FileSystem.h"
#include "simulator/services/PhoneRoot.h"

#include <QDirIterator>
#include <QTextCodec>

#include <algorithm>
#include <optional>

namespace {

// No file for an empty path, which would otherwise map to the root.
QFileInfo HostFile(const char* phonePath)
{
    return phonePath && *phonePath ? QFileInfo(MapPhonePath(QString::fromUtf8(phonePath))) : QFileInfo();
}

std::optional<chWString> ReadText(const char* phonePath)
{
    const QFileInfo info = HostFile(phonePath);
    QFile file(info.filePath());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;

    const QByteArray bytes = file.readAll();
    // A byte-order mark chooses the encoding; without one the bytes are taken as UTF-8.
    QString text = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"))->toUnicode(bytes);
    // A zero in a damaged file would hide all that follows it.
    return chWString(text.remove(QChar::Null).utf16());
}

} // namespace

int ETL_SubClass::etlFindFile(const char* lpszFolder, const char* lpszPatterns, chStringList& listFiles,
                              int bSubFolders)
{
    listFiles.clear();
    const QFileInfo hostFolder = HostFile(lpszFolder);
    if (!hostFolder.isDir())
        return 0;

    // Results are phone paths again: the folder as the caller wrote it, plus the path relative to
    // it. Folder "/a" and a match in its subfolder b give "/a/b/c.txt".
    QByteArray prefix = lpszFolder;
    if (!prefix.endsWith('/'))
        prefix += '/';
    const QDir folder(hostFolder.filePath());
    const QStringList patterns = QString::fromUtf8(lpszPatterns).split(';');
    QDirIterator files(folder.path(), QDir::Files,
                       bSubFolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QByteArrayList paths;
    while (files.hasNext()) {
        const QString path = files.next();
        // The patterns are matched against the bare file name, not against its folders.
        if (sim::MatchesWildcards(files.fileName(), patterns))
            paths += prefix + folder.relativeFilePath(path).toUtf8();
    }

    // The host lists files in no fixed order; sorting by bytes makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    for (const QByteArray& path : qAsConst(paths))
        listFiles.push_back(path.constData());
    return listFiles.size();
}

bool ETL_MiscHelper::pathFileExist(const char* lpszPath)
{
    return HostFile(lpszPath).exists();
}

namespace ETL_FileHelper {

chWString etlDumpTextFileW(const char* lpszPath)
{
    // A file that cannot be read gives the same empty text as an empty file; chFile_WText::Open
    // tells them apart.
    return ReadText(lpszPath).value_or(chWString());
}

bool chFile_WText::Open(const char* lpszPath, int)
{
    // Done first so that a failed Open leaves no text of the previous file behind.
    Close();
    const std::optional<chWString> text = ReadText(lpszPath);
    if (text)
        m_strText = *text;
    return text.has_value();
}

void chFile_WText::Close()
{
    *this = chFile_WText();
}

bool chFile_WText::ReadString(chWString& strLine, int chEnding)
{
    if (m_iPosition >= m_strText.GetLength())
        return false;
    const unsigned short* start = m_strText.begin() + m_iPosition;
    // With no further ending, the line runs to the end of the text. For "a\nb" the first call
    // gives "a" and moves to 2, the second gives "b" and moves to 4, past the length of 3, so the
    // third returns false.
    const int length = static_cast<int>(std::find(start, m_strText.end(), chEnding) - start);
    strLine.CopyTextFrom(start, length);
    m_iPosition += length + 1;
    return true;
}

} // namespace ETL_FileHelper
