#pragma once
// Wave files made in memory for the sound tests, and a way to put one on disk.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

namespace brindale::test {

// A wave file: the fmt chunk as given, then `dataBytes` of silence.
inline QByteArray Wave(quint16 format, quint16 channels, quint32 rate, quint16 bits, quint32 dataBytes) {
  auto u16 = [](quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
  };
  auto u32 = [](quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
  };
  const quint16 align = quint16(channels * bits / 8);
  QByteArray fmt = u16(format) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
  QByteArray body = "WAVE" + QByteArray("fmt ") + u32(quint32(fmt.size())) + fmt + QByteArray("data") + u32(dataBytes) +
                    QByteArray(int(dataBytes), '\0');
  return "RIFF" + u32(quint32(body.size())) + body;
}

// A short playable sound: 16-bit mono.
inline QByteArray ShortWave() { return Wave(1, 1, 8000, 16, 200); }

// Writes the bytes, making the folder; false when that failed.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(path.section(u'/', 0, -2));
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace brindale::test
