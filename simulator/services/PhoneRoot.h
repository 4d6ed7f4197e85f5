// The host folder that stands for the phone's file system.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace sim {

// Makes the folder the phone's root and brings its factory content up to date. False when that content cannot be had.
bool MountRoot(const QString& folder);

QString RootFolder();

// Whether a file name matches one of the patterns, in which * stands for any text and ? for any one character, in
// either case, as QDir's name filters match. The simulator matches names itself: QDir does it with a regular
// expression, whose engine takes the better part of a megabyte of the phone's memory once it has run.
bool MatchesWildcards(const QString& name, const QStringList& patterns);

// The files of a folder whose names match one of the patterns, in the folder's order or the one given.
QFileInfoList FilesMatching(const QDir& folder, const QStringList& patterns, QDir::SortFlags sort = QDir::NoSort);

} // namespace sim
