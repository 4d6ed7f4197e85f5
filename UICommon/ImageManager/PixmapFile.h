// Reading pictures from the phone's files. Unlike QPixmap::load this bypasses Qt's own pixmap cache, which would
// answer with the old picture when a file is replaced within the same second.
#pragma once

#include <QPixmap>

// Tries the format that the file suggests, then each of the given ones. The pixmap is null after a failure.
bool ReadPixmapFile(QPixmap& pixmap, const QString& phonePath, const QByteArrayList& furtherFormats = {});

bool PhoneFileExists(const QString& phonePath);
