#pragma once
// When an alarm or e-mail reminder is due. Stored times are floating
// wall-clock times (storage/db_datetime.h); a check compares them with the
// local wall clock of its "now".
//
// A row is due at a check when its flag (delivered, sent) is still clear and
// its time lies less than a minute either side of the check's wall clock.
// Checks run once a minute, so the check of 10:04, when it runs after
// 10:04:00, already shows an alarm set for 10:05:00.
//
// Daylight-saving changes. The window opens at the earlier of two wall
// clocks: that of the moment a minute ago, and that of now less a minute.
// - Clocks going forward: the first check after the change sees the wall
//   clock of a minute ago on the far side of the skipped hour, so its
//   window covers the skipped times. An alarm set inside the gap (02:30 on
//   a day that jumps from 02:00 to 03:00) rings once, at the check of 03:00.
// - Clocks going back: a time of the repeated hour is due on the first pass
//   and marked delivered there, so it rings once. Only a row written during
//   the second pass rings on the second pass.
#include <QDateTime>

namespace brindale::tocsin {

// Floating bounds, both excluded.
struct DueWindow {
  QDateTime after;
  QDateTime before;
};

// `now` is a local date-time (the program clock's).
DueWindow DueWindowAt(const QDateTime& now);

// The minute a check belongs to, counted on the moment (not on the wall
// clock, which repeats an hour when clocks go back).
qint64 MinuteOf(const QDateTime& now);

}  // namespace brindale::tocsin
