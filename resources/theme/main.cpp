// draw-theme PHONE_FOLDER ICON_FONT ICON_STYLE_SHEET TABLE...
#include "Picture.h"
#include "Rings.h"
#include "Wallpaper.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>
#include <stdexcept>

namespace {

// Counting starts at 1 because argument 0 is the program's name.
enum Argument { PHONE_FOLDER = 1, ICON_FONT, ICON_STYLE_SHEET, FIRST_TABLE };

void Save(const QImage& image, const QString& path)
{
    // The folder is made first, since saving does not create it. The image format follows from the
    // path's suffix.
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void Write(const QByteArray& content, const QString& path)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

void DrawTable(const QString& tableFile, const IconFont& icons, const QDir& theme)
{
    QFile table(tableFile);
    if (!table.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + tableFile.toStdString());

    // Blank lines and comments count too, so the number in a message is the one an editor shows.
    for (int line = 1; !table.atEnd(); ++line) {
        // Runs of spaces and tabs become single spaces, so columns may be aligned freely without
        // making empty ones.
        const QString row = table.readLine().simplified();
        if (row.isEmpty() || row.startsWith('#'))
            continue;
        try {
            QStringList columns = row.split(' ');
            const QString path = theme.filePath(columns.takeFirst());
            // DrawAll() empties the folder before the first table, so a file found here comes from
            // an earlier row, perhaps of another table.
            if (QFile::exists(path))
                throw std::runtime_error("another row draws the same picture");
            Save(DrawPicture(columns, icons), path);
        } catch (const std::runtime_error& error) {
            // Wrapping the error here gives the parsers' complaints their place, as in "table:12:
            // not a number: x".
            throw std::runtime_error(tableFile.toStdString() + ':' + std::to_string(line) + ": " + error.what());
        }
    }
}

void DrawAll(const QStringList& arguments)
{
    if (arguments.size() <= FIRST_TABLE)
        throw std::runtime_error("usage: draw-theme PHONE_FOLDER ICON_FONT ICON_STYLE_SHEET TABLE...");

    const QDir phone(arguments[PHONE_FOLDER]);
    QDir theme(phone.filePath("resource/theme/ZamoImage"));
    // This must come before any table is drawn. It also drops pictures whose rows are gone;
    // wallpapers and rings lie elsewhere and are overwritten.
    theme.removeRecursively();

    const IconFont icons(arguments[ICON_FONT], arguments[ICON_STYLE_SHEET]);
    for (const QString& table : arguments.mid(FIRST_TABLE))
        DrawTable(table, icons, theme);

    const QMap<QString, QImage> wallpapers = DrawWallpapers();
    for (auto wallpaper = wallpapers.begin(); wallpaper != wallpapers.end(); ++wallpaper)
        Save(wallpaper.value(), phone.filePath(wallpaper.key()));

    const QMap<QString, QByteArray> rings = SynthesiseRings();
    for (auto ring = rings.begin(); ring != rings.end(); ++ring)
        Write(ring.value(), phone.filePath(ring.key()));
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application, the folder is removed only after the application has ended.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    // Qt reads the platform when the application object is made, so this must be set before it.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        DrawAll(QGuiApplication::arguments());
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
