/*
 * Gives a fuzz target a Qt application and a temporary phone root, and writes its input there; a
 * failure to mount the root or open the file ends the process.
 */
#include "tests/fuzz/FuzzRoot.h"

#include "platform/FileSystem.h"
#include "simulator/services/PhoneRoot.h"
#include "simulator/shell/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

void fuzz::MountTemporaryRoot()
{
    static QTemporaryDir root;
    // QApplication refers to argc and argv for as long as it exists, so they are static like the
    // application itself.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    sim::PrepareEnvironment(false);
    qputenv("XDG_RUNTIME_DIR", root.path().toLocal8Bit());
    // Lives as long as the process: libFuzzer ends it with exit(), after which Qt could no longer be torn down.
    static auto* application = new QApplication(argc, argv);
    Q_UNUSED(application)
    if (!sim::MountRoot(root.path()))
        qFatal("Cannot prepare a phone root in %s", qPrintable(root.path()));
}

void fuzz::WriteFile(const QString& phonePath, const uint8_t* data, size_t size)
{
    QFile file(MapPhonePath(phonePath));
    // Opening a file does not create its directories.
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("Cannot write %s", qPrintable(file.fileName()));
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}
