/*
 * Walks the RIFF chunks that follow the 12-byte header. A fmt chunk is checked and becomes the
 * format, and the first data chunk after it yields the frame count and ends the walk.
 */
#include "core/alarms/wave_check.h"

#include <QtEndian>

namespace brindale::alarms {
namespace {

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

quint16 U16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

bool Decodable(quint16 tag, int bits) {
  if (tag == kFloat) return bits == 32;
  return tag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

}  // namespace

std::optional<WaveFormat> PlayableWave(const QByteArray& bytes) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<WaveFormat> format;
  int blockAlign = 0;
  qsizetype at = 12;
  while (at + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(at, 4);
    const qint64 size = U32(bytes, at + 4);
    const qsizetype body = at + 8;
    // A fmt chunk too short for its 16 bytes is stepped over like any other chunk; a later valid
    // fmt chunk replaces an earlier format.
    if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
      quint16 tag = U16(bytes, body);
      WaveFormat f;
      f.channels = U16(bytes, body + 2);
      f.sampleRate = static_cast<int>(U32(bytes, body + 4));
      blockAlign = U16(bytes, body + 12);
      f.bitsPerSample = U16(bytes, body + 14);
      // The extensible header names the real format in its sub-format GUID.
      if (tag == kExtensible && size >= 40 && body + 26 <= bytes.size()) tag = U16(bytes, body + 24);
      f.floatingPoint = tag == kFloat;
      // Block align must match the sample layout: 2 channels of 16 bits need 4.
      if (!Decodable(tag, f.bitsPerSample) || f.channels < 1 || f.channels > kMaxChannels || f.sampleRate < kMinRate ||
          f.sampleRate > kMaxRate || blockAlign != f.channels * f.bitsPerSample / 8)
        return std::nullopt;
      format = f;
    } else if (id == "data") {
      // A data chunk that comes before any format is refused.
      if (!format) return std::nullopt;
      // A file cut short still plays what it holds.
      const qint64 present = std::min<qint64>(size, bytes.size() - body);
      // blockAlign cannot be zero here, because the format check allowed only one channel or more
      // and 8 bits or more. A data size of 1000 with only 400 bytes present and 4-byte blocks
      // gives 100 frames.
      format->frames = present / blockAlign;
      if (format->frames < 1) return std::nullopt;
      return format;
    }
    // A 7-byte chunk whose header starts at 12 moves the walk to 20 + 7 + 1 = 28.
    at = body + size + (size & 1);  // chunks are padded to even lengths
  }
  return std::nullopt;
}

}  // namespace brindale::alarms
