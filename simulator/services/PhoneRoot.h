// The host folder that stands for the phone's file system.
#pragma once

#include <QString>

namespace sim {

// Makes the folder the phone's root and brings its factory content up to date. False when that content cannot be had.
bool MountRoot(const QString& folder);

QString RootFolder();

} // namespace sim
