// The phone's ring tones: short melodies, synthesised so that no sound file is kept in the repository.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// WAV files by their path below the phone folder.
QMap<QString, QByteArray> SynthesiseRings();
