/*
 * Converts between a Time Protocol reply's four big-endian bytes and a UTC date-time. Decoding
 * moves counts below the 1990 mark into the next 32-bit era.
 */
#include "core/timesync/time_reply.h"

namespace brindale::timesync {
namespace {
constexpr qint64 kSecondsFrom1900To1970 = 2208988800LL;
constexpr qint64 kEra = 1LL << 32;
}  // namespace

std::optional<QDateTime> DecodeTimeReply(const QByteArray& reply) {
  if (reply.size() != 4) return std::nullopt;
  qint64 count = 0;
  // The quint8 cast stops a signed char from spreading its high bit over the count; bytes 00 00 00
  // 01 give 1.
  for (char byte : reply) count = (count << 8) | static_cast<quint8>(byte);
  // A count of 0 becomes 4294967296, which is 2085978496 seconds after 1970, so a time just past
  // the 2036 wrap.
  if (count < kSecondsFrom1900To1990) count += kEra;
  return QDateTime::fromSecsSinceEpoch(count - kSecondsFrom1900To1970, Qt::UTC);
}

QByteArray EncodeTimeReply(const QDateTime& utc) {
  // The modulo wraps times past 2036 back into 32 bits.
  const quint32 count = static_cast<quint32>((utc.toSecsSinceEpoch() + kSecondsFrom1900To1970) % kEra);
  QByteArray bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((count >> (8 * (3 - i))) & 0xFF);
  return bytes;
}

}  // namespace brindale::timesync
