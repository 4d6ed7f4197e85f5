/*
 * Computes each melody as 16-bit mono samples and wraps them in a WAV header, all in memory. The
 * table of rings drives it: the notes go through Play() and the samples through Wav(), and the
 * result is filed under the ring's path.
 */
#include "Rings.h"

#include <QDataStream>

#include <cmath>
#include <vector>

namespace {

constexpr int SAMPLE_RATE = 8000;
constexpr int NOTE_MS = 160;
constexpr double AMPLITUDE = 9000;

struct Ring
{
    const char* path;
    std::vector<double> notes; // in Hz; 0 is a rest
};

const Ring RINGS[] = {
    {"resource/ring/Ring1.wav", {1320, 1056, 1320, 1056, 0, 1320, 1056, 1320, 1056}},
    {"resource/ring/Ring2.wav", {880, 0, 880, 0, 880, 0, 0, 0}},
    {"resource/ring/Ring3.wav", {523, 659, 784, 1047, 784, 659, 523}},
    {"resource/ring/Ring4.wav", {988, 784, 988, 784, 988, 0, 659, 0}},
    {"resource/ring/Ring5.wav", {440, 554, 659, 880, 0, 880, 659, 554, 440}},
    {"resource/ring/Classic.wav", {480, 440, 480, 440, 480, 440, 0, 0}},
    {"resource/ring/Marimba.wav", {698, 880, 1047, 880, 698, 0, 1047, 1397}},
};

QByteArray Wav(const std::vector<short>& samples)
{
    QByteArray file;
    // The stream writes big-endian by default, but WAV is little-endian. The tags go in raw
    // because the stream operator would add a length to them.
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataBytes = static_cast<quint32>(samples.size() * sizeof(short));
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own eight bytes: nine notes make 23040 bytes of data and a size
    // of 23076.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(SAMPLE_RATE) << quint32(SAMPLE_RATE * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (short sample : samples)
        out << qint16(sample);
    return file;
}

// Each note fades out, as a struck bell does.
std::vector<short> Play(const std::vector<double>& notes)
{
    // This comes to 1280 samples a note.
    const int noteSamples = SAMPLE_RATE * NOTE_MS / 1000;
    std::vector<short> samples;
    for (double frequency : notes) {
        for (int i = 0; i < noteSamples; ++i) {
            const double fade = 1.0 - double(i) / noteSamples;
            // The sine starts at 0 and the fade ends near 0, so notes join without a click. A rest
            // has frequency 0 and hence only zeros.
            samples.push_back(static_cast<short>(AMPLITUDE * fade * std::sin(2 * M_PI * frequency * i / SAMPLE_RATE)));
        }
    }
    return samples;
}

} // namespace

QMap<QString, QByteArray> SynthesiseRings()
{
    QMap<QString, QByteArray> files;
    for (const Ring& ring : RINGS)
        files[ring.path] = Wav(Play(ring.notes));
    return files;
}
