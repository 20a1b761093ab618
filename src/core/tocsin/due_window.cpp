/*
 * Computes the floating wall-clock window a check compares stored times with, and the moment-based
 * minute number that limits checks to one a minute.
 */
#include "core/tocsin/due_window.h"

#include "core/storage/db_datetime.h"

namespace brindale::tocsin {
namespace {
constexpr int kReachSeconds = 60;

QDateTime WallClockOf(const QDateTime& moment) {
  const QDateTime local = moment.toLocalTime();
  return storage::FloatingDateTime(local.date(), local.time());
}
}  // namespace

DueWindow DueWindowAt(const QDateTime& now) {
  const QDateTime wallNow = WallClockOf(now);
  const QDateTime minuteAgo = WallClockOf(now.addSecs(-kReachSeconds));
  // At 10:04:20 the window is 10:03:20 to 10:05:20. Just after clocks jump from 02:00 to 03:00, a
  // minute ago reads 01:59, which widens the window over the gap.
  return {std::min(minuteAgo, wallNow.addSecs(-kReachSeconds)), wallNow.addSecs(kReachSeconds)};
}

qint64 MinuteOf(const QDateTime& now) {
  const qint64 seconds = now.toSecsSinceEpoch();
  // Floors for negative seconds: -1 gives -1, not 0.
  return seconds >= 0 ? seconds / 60 : (seconds - 59) / 60;
}

}  // namespace brindale::tocsin
