// What every fuzz target shares: an application without a display on a phone root of its own, and a way to hand the
// input to the code as a file of that root.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Once, before the first input.
void MountTemporaryRoot();

// Replaces the file at the phone path by the bytes.
void WriteFile(const QString& phonePath, const uint8_t* data, size_t size);

} // namespace fuzz
