/*
 * Checks DecodeTimeReply and EncodeTimeReply against rows, each four reply bytes and the UTC time
 * they stand for, in both directions. The rows reach the wrap of the 32-bit count, after which
 * counting starts over in the next era, and a value just short of the earliest row, which reads as
 * the next era too. Any other length decodes to nothing.
 */
#include <gtest/gtest.h>

#include "core/timesync/time_reply.h"

namespace brindale::timesync {
namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi, int s) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

struct ReplyRow {
  const char* name;
  QByteArray bytes;
  QDateTime expected;
};

TEST(TimeReply, FourBytesAreTheSecondsSince1900WithTheNextEraAfter2036) {
  const ReplyRow rows[] = {
      {"first second of 1990", QByteArray::fromHex("a9491c00"), Utc(1990, 1, 1, 0, 0, 0)},
      {"an ordinary day", QByteArray::fromHex("eb000000"), Utc(2024, 12, 8, 11, 22, 40)},
      {"last byte a blank", QByteArray::fromHex("e6a1b220"), Utc(2022, 8, 13, 5, 16, 16)},
      {"first byte a blank", QByteArray::fromHex("20abcdef"), Utc(2053, 6, 21, 8, 53, 3)},
      {"last second before the wrap", QByteArray::fromHex("ffffffff"), Utc(2036, 2, 7, 6, 28, 15)},
      {"the wrap itself", QByteArray::fromHex("00000000"), Utc(2036, 2, 7, 6, 28, 16)},
      {"one second short of 1990", QByteArray::fromHex("a9491bff"), Utc(2126, 2, 7, 6, 28, 15)},
  };
  for (const ReplyRow& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<QDateTime> decoded = DecodeTimeReply(row.bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, row.expected);
    // Encoding picks the same era decoding chose, so each row round-trips.
    EXPECT_EQ(EncodeTimeReply(row.expected), row.bytes);
  }
}

TEST(TimeReply, AnythingButFourBytesIsNoTime) {
  for (const char* hex : {"", "eb0000", "eb00000000", "eb000000eb000000"}) {
    SCOPED_TRACE(hex);
    EXPECT_FALSE(DecodeTimeReply(QByteArray::fromHex(hex)).has_value());
  }
}

}  // namespace
}  // namespace brindale::timesync
