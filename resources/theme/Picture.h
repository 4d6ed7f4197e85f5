// Draws one picture of the theme, an icon on an optional plate, from its row of a table (see README.md).
#pragma once

#include "IconFont.h"

#include <QImage>
#include <QStringList>

// Takes the row's columns after the path. Throws std::runtime_error when it cannot understand them.
QImage DrawPicture(const QStringList& columns, const IconFont& icons);
