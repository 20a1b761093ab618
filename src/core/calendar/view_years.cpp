/*
 * Keeps every date a view is opened on within kFirstViewYear to kLastViewYear, and moves between
 * months without leaving that range.
 */
#include "core/calendar/view_years.h"

namespace brindale::calendar {

// An invalid or null date counts as outside.
bool IsInViewYears(QDate day) { return day.isValid() && day.year() >= kFirstViewYear && day.year() <= kLastViewYear; }

Status CheckViewYears(QDate day) {
  if (IsInViewYears(day)) return Status::Ok();
  return MakeError(kDateOutsideViewYears,
                   QStringLiteral("The calendar shows the years %1 to %2.").arg(kFirstViewYear).arg(kLastViewYear));
}

Result<QDate> ShiftMonth(QDate anyDayOfMonth, int months) {
  // The input is checked first; the result is checked too, since December 9999 plus one month
  // lands in 10000.
  if (Status s = CheckViewYears(anyDayOfMonth); !s) return s.error();
  const QDate first = QDate(anyDayOfMonth.year(), anyDayOfMonth.month(), 1).addMonths(months);
  if (Status s = CheckViewYears(first); !s) return s.error();
  return first;
}

}  // namespace brindale::calendar
