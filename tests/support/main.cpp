// Every test executable: an application without a display, on a fresh phone root that is removed at the end.
#include "simulator/services/PhoneRoot.h"
#include "simulator/shell/Shell.h"
#include "tests/support/TestLoop.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    const QTemporaryDir root;
    sim::PrepareEnvironment(false);
    qputenv("XDG_RUNTIME_DIR", root.path().toLocal8Bit());
    const QApplication application(argc, argv);
    if (!sim::MountRoot(root.path()))
        qFatal("Cannot prepare a phone root in %s", qPrintable(root.path()));

    return test::RunBesideEventLoop([] { return RUN_ALL_TESTS(); });
}
