#pragma once
// The years the calendar views show, and the one check every way into a
// view goes through. Dates outside them are refused with a message rather
// than drawn with years of five digits or none.
#include <QDate>

#include "core/util/result.h"

namespace brindale::calendar {

// 1753 is the first whole year of the Gregorian calendar in Britain and its
// colonies, so earlier dates would not mean what the grid shows; 9999 is
// the last year with four digits.
inline constexpr int kFirstViewYear = 1753;
inline constexpr int kLastViewYear = 9999;

enum ViewYearsError { kDateOutsideViewYears = 50 };

bool IsInViewYears(QDate day);
// Fails with "The calendar shows the years 1753 to 9999." for a day outside.
Status CheckViewYears(QDate day);

// The first of the month `months` after (before, when negative) the day's
// month: the views' previous and next month. Refused past the years shown.
Result<QDate> ShiftMonth(QDate anyDayOfMonth, int months);

}  // namespace brindale::calendar
