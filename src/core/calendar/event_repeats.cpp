#include "core/calendar/event_repeats.h"

#include <cmath>

namespace brindale::calendar {
namespace {

const QString kKindTexts[] = {QStringLiteral("One Time"), QStringLiteral("Hourly"),  QStringLiteral("Daily"),
                              QStringLiteral("Weekly"),   QStringLiteral("Monthly"), QStringLiteral("Yearly")};

Error BadCount() {
  return MakeError(kEventBadRepeatCount, QStringLiteral("Please enter a valid number in the repeat box to continue..."),
                   QStringLiteral("Invalid Entry..."));
}

// Wall-clock arithmetic: an occurrence keeps the clock time it was given,
// whatever daylight saving does in between.
QDateTime Step(const QDateTime& first, RepeatKind kind, int i) {
  const QDate d = first.date();
  const QTime t = first.time();
  switch (kind) {
    case RepeatKind::Hourly: {
      const QDateTime naive = QDateTime(d, t, Qt::UTC).addSecs(3600LL * i);
      return QDateTime(naive.date(), naive.time());
    }
    case RepeatKind::Daily: return QDateTime(d.addDays(i), t);
    case RepeatKind::Weekly: return QDateTime(d.addDays(7LL * i), t);
    case RepeatKind::Monthly: return QDateTime(d.addMonths(i), t);  // clamps to the month's last day
    case RepeatKind::Yearly: return QDateTime(d.addYears(i), t);
    case RepeatKind::OneTime: break;
  }
  return first;
}

}  // namespace

std::optional<RepeatKind> RepeatKindFromText(const QString& text) {
  for (int i = 0; i < 6; ++i)
    if (text == kKindTexts[i]) return static_cast<RepeatKind>(i);
  return std::nullopt;
}

QString RepeatKindText(RepeatKind kind) { return kKindTexts[static_cast<int>(kind)]; }

Result<int> ParseRepeatCount(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return 0;
  bool ok = false;
  const double value = t.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return BadCount();
  const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  if (rounded > kMaxRepeatCount || rounded < -kMaxRepeatCount - 1) return BadCount();
  return static_cast<int>(rounded);
}

std::vector<QDateTime> OccurrenceTimes(const QDateTime& first, RepeatKind kind, int count) {
  std::vector<QDateTime> times{first};
  if (kind == RepeatKind::OneTime) return times;
  for (int i = 1; i <= count; ++i) times.push_back(Step(first, kind, i));
  return times;
}

QDateTime ComposeEventTime(QDate day, int hour12, int minute, bool pm) {
  const int hour = hour12 % 12 + (pm ? 12 : 0);
  return QDateTime(day, QTime(hour, minute));
}

}  // namespace brindale::calendar
