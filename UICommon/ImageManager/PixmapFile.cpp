/*
 * Maps phone paths to local files, decodes pictures through QImage and converts the result to a
 * pixmap, so a failed read also replaces the caller's old pixmap by a null one.
 */
#include "UICommon/ImageManager/PixmapFile.h"

#include "platform/FileSystem.h"

#include <QFileInfo>

bool ReadPixmapFile(QPixmap& pixmap, const QString& phonePath, const QByteArrayList& furtherFormats)
{
    const QString file = MapPhonePath(phonePath);
    QImage image(file);
    for (auto format = furtherFormats.begin(); image.isNull() && format != furtherFormats.end(); ++format)
        image.load(file, format->constData());
    pixmap = QPixmap::fromImage(std::move(image));
    return !pixmap.isNull();
}

bool PhoneFileExists(const QString& phonePath)
{
    return !phonePath.isEmpty() && QFileInfo::exists(MapPhonePath(phonePath));
}
