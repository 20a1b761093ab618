#pragma once
// Reading a Time Protocol (RFC 868) reply: four bytes, network order, the
// seconds since 1 January 1900 00:00 UTC.
#include <QByteArray>
#include <QDateTime>
#include <optional>

namespace brindale::timesync {

// Seconds from 1 January 1900 to 1 January 1990, both 00:00 UTC.
inline constexpr qint64 kSecondsFrom1900To1990 = 2840140800LL;

// The server's time in UTC, or nothing unless the reply is exactly 4 bytes.
// The count is 32 bits and wraps on 7 February 2036; no server sends a time
// before 1990, so such a count is read as lying in the next era.
std::optional<QDateTime> DecodeTimeReply(const QByteArray& reply);

// The four bytes a server would send for `utc` (tests and tools).
QByteArray EncodeTimeReply(const QDateTime& utc);

}  // namespace brindale::timesync
