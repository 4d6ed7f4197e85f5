// Where the phone's files really are.
#pragma once

#include <QString>

// The name by which to open a phone path such as "/config/ime/ime.txt". Call it at the moment a file is touched:
// whatever is stored, compared or used as a key is the phone path.
QString MapPhonePath(const QString& phonePath);
