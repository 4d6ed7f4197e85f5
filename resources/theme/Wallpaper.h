// The wallpapers: calm shapes on a gradient, dark enough for the white clock of the idle screen.
#pragma once

#include <QImage>
#include <QMap>

// The pictures by their path below /phone.
QMap<QString, QImage> DrawWallpapers();
