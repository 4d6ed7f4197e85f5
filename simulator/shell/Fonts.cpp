#include "simulator/shell/Fonts.h"

#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "simulator/services/PhoneRoot.h"

#include <QDir>
#include <QFontDatabase>

void sim::InstallFonts()
{
    for (const QFileInfo& file : FilesMatching(QDir(MapPhonePath("/phone/resource/fonts")), {"*.ttf"})) {
        if (QFontDatabase::addApplicationFont(file.filePath()) < 0)
            app_log(LOG_SHELL, LEVEL_WARNING, "Cannot load the font %s\n", qUtf8Printable(file.fileName()));
    }
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "DejaVu Sans"}); // Both have Hebrew.
}
