#pragma once
// Holiday rules: the text in a holiday row's Time column that gives the
// holiday's date in any year ("Date~12/25", "Day~3~Sun~Jun", "Easter", ...).
#include <QDate>
#include <QString>
#include <optional>

namespace brindale::calendar {

enum class HolidayRuleKind { Date, Day, AdminAssist, Election, Grandparents, TaxDay, Inaug, Easter, Unknown };

// The rule's kind from its first "~" field, matched exactly.
HolidayRuleKind RuleKindOf(const QString& rule);

// Day of the month of the n-th `weekday` (1 = Monday ... 7 = Sunday) of the
// month: n = 0 gives the first, 1 to 5 the first to fifth, 10 the last;
// 0 when the month has no such day.
int NthWeekdayOfMonth(int n, int weekday, int month, int year);

// Easter Sunday (Gregorian, anonymous computus).
QDate EasterSunday(int year);

// The holiday's date in the year; nothing for a rule this code does not
// know, a rule that gives no date that year (Election in odd years, Inaug
// outside leap years, a fifth weekday the month lacks), or a malformed one.
std::optional<QDate> HolidayDateInYear(const QString& rule, int year);

}  // namespace brindale::calendar
