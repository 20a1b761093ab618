#pragma once
// Whether bytes are a wave sound the program can play: a RIFF/WAVE file
// with a format it decodes (PCM of 8, 16, 24 or 32 bits, or 32-bit float)
// and at least one whole frame of samples.
#include <QByteArray>
#include <optional>

namespace brindale::alarms {

struct WaveFormat {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  bool floatingPoint = false;
  qint64 frames = 0;
};

// Nothing when the bytes are no playable wave.
std::optional<WaveFormat> PlayableWave(const QByteArray& bytes);

}  // namespace brindale::alarms
