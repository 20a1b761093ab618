/*
 * Evaluates the rule texts stored for holidays: RuleKindOf reads the kind from the text before the
 * first "~", and HolidayDateInYear splits the rule on "~" and hands the fields to the helper for
 * that kind. Fixed-date and nth-weekday rules are parsed from their fields; the other kinds
 * compute their date from the year alone, through QDate's weekday arithmetic or the Easter
 * formula.
 */
#include "core/calendar/holiday_rules.h"

#include <QStringList>
#include <cmath>

namespace brindale::calendar {
namespace {

// The n that NthWeekdayOfMonth reads as the month's last such weekday.
constexpr int kLastWeekday = 10;

int WeekdayNumber(const QString& name) {
  static const QString names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  for (int i = 0; i < 7; ++i)
    if (name == names[i]) return i + 1;
  return 0;
}

int MonthNumber(const QString& name) {
  static const QString names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int i = 0; i < 12; ++i)
    if (name == names[i]) return i + 1;
  return 0;
}

bool TwoDigits(const QString& text, int& value) {
  if (text.size() != 2 || !text[0].isDigit() || !text[1].isDigit()) return false;
  value = text.toInt();
  return true;
}

// "Date~MM/DD": the month is the first two characters, the day characters
// four and five.
std::optional<QDate> FixedDate(const QStringList& fields, int year) {
  if (fields.size() < 2) return std::nullopt;
  const QString& md = fields[1];
  int month = 0, day = 0;
  // The character between month and day is not checked, so "12/25" and "12-25" both give month 12,
  // day 25.
  if (md.size() < 5 || !TwoDigits(md.left(2), month) || !TwoDigits(md.mid(3, 2), day)) return std::nullopt;
  const QDate date(year, month, day);  // 29 February outside leap years is no date
  if (!date.isValid()) return std::nullopt;
  return date;
}

// "Day~N~WWW~MMM": N read as a whole number, fractions cut off.
std::optional<QDate> NthWeekdayDate(const QStringList& fields, int year) {
  if (fields.size() < 4) return std::nullopt;
  bool numeric = false;
  const double n = fields[1].trimmed().toDouble(&numeric);
  const int weekday = WeekdayNumber(fields[2]);
  const int month = MonthNumber(fields[3]);
  // An n beyond ±1000 is refused before the cast to int; within it, "2.7" counts as 2, and a
  // negative n matches no weekday and gives no date.
  if (!numeric || !std::isfinite(n) || std::abs(n) > 1000 || weekday == 0 || month == 0) return std::nullopt;
  const int day = NthWeekdayOfMonth(static_cast<int>(std::trunc(n)), weekday, month, year);
  if (day == 0) return std::nullopt;
  return QDate(year, month, day);
}

QDate AdminAssistDay(int year) {
  // Steps back from 30 April to the last Saturday of April, then three days more, a Wednesday: in
  // 2026, 25 April, then 22 April.
  QDate day(year, 4, 30);
  while (day.dayOfWeek() != Qt::Saturday) day = day.addDays(-1);
  return day.addDays(-3);
}

QDate ElectionDay(int year) {
  // Walks forward from 2 November to the first Tuesday; in 2026 that is 3 November.
  QDate day(year, 11, 2);
  while (day.dayOfWeek() != Qt::Tuesday) day = day.addDays(1);
  return day;
}

QDate TaxDay(int year) {
  const QDate april15(year, 4, 15);
  // A 15 April on Saturday or Sunday moves to the following Monday.
  if (april15.dayOfWeek() == Qt::Saturday) return april15.addDays(2);
  if (april15.dayOfWeek() == Qt::Sunday) return april15.addDays(1);
  return april15;
}

}  // namespace

HolidayRuleKind RuleKindOf(const QString& rule) {
  const QString kind = rule.section(u'~', 0, 0);
  if (kind == QLatin1String("Date")) return HolidayRuleKind::Date;
  if (kind == QLatin1String("Day")) return HolidayRuleKind::Day;
  if (kind == QLatin1String("AdminAssist")) return HolidayRuleKind::AdminAssist;
  if (kind == QLatin1String("Election")) return HolidayRuleKind::Election;
  if (kind == QLatin1String("Grandparents")) return HolidayRuleKind::Grandparents;
  if (kind == QLatin1String("TaxDay")) return HolidayRuleKind::TaxDay;
  if (kind == QLatin1String("Inaug")) return HolidayRuleKind::Inaug;
  if (kind == QLatin1String("Easter")) return HolidayRuleKind::Easter;
  return HolidayRuleKind::Unknown;
}

int NthWeekdayOfMonth(int n, int weekday, int month, int year) {
  int answer = 0;
  int count = 0;
  // Stops at the first invalid day, so the loop never runs past the month's end. For the Mondays
  // of May 2026 (4, 11, 18, 25), n = 0 or 1 gives 4, n = 10 gives 25 and n = 5 gives 0.
  for (int d = 1; d <= 31; ++d) {
    const QDate day(year, month, d);
    if (!day.isValid()) break;
    if (day.dayOfWeek() != weekday) continue;
    ++count;
    if (n == 0) return d;
    if (n == kLastWeekday)
      answer = d;
    else if (count == n)
      return d;
  }
  return answer;
}

QDate EasterSunday(int year) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int t = h + l - 7 * m + 114;
  // For 2024: a = 10, h = 4, l = 5, m = 0, so t = 123, giving month 123 / 31 = 3 and day 123 % 31
  // + 1 = 31, that is 31 March.
  return QDate(year, t / 31, t % 31 + 1);
}

std::optional<QDate> HolidayDateInYear(const QString& rule, int year) {
  if (year < 1) return std::nullopt;
  const QStringList fields = rule.split(u'~');
  switch (RuleKindOf(rule)) {
    case HolidayRuleKind::Date:
      return FixedDate(fields, year);
    case HolidayRuleKind::Day:
      return NthWeekdayDate(fields, year);
    case HolidayRuleKind::AdminAssist:
      return AdminAssistDay(year);
    case HolidayRuleKind::Election:
      if (year % 2 != 0) return std::nullopt;
      return ElectionDay(year);
    case HolidayRuleKind::Grandparents:
      // September always has a first Monday, so the date is valid; six days on is the Sunday after
      // it, 13 September in 2026.
      return QDate(year, 9, NthWeekdayOfMonth(1, Qt::Monday, 9, year)).addDays(6);
    case HolidayRuleKind::TaxDay:
      return TaxDay(year);
    case HolidayRuleKind::Inaug:
      // Gives 20 January only in years divisible by 4.
      if (year % 4 != 0) return std::nullopt;
      return QDate(year, 1, 20);
    case HolidayRuleKind::Easter:
      return EasterSunday(year);
    case HolidayRuleKind::Unknown:
      break;
  }
  return std::nullopt;
}

}  // namespace brindale::calendar
