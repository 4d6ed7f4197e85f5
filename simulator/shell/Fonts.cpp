#include "simulator/shell/Fonts.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFontDatabase>

void sim::InstallFonts()
{
    for (const QFileInfo& file : QDir(MapPhonePath("/phone/resource/fonts")).entryInfoList({"*.ttf"}, QDir::Files))
        QFontDatabase::addApplicationFont(file.filePath());
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "DejaVu Sans"}); // Both have Hebrew.
}
