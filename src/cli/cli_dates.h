#pragma once
// How subcommands read dates, months and layout classes from the command
// line: strict forms, so "2004-3" is an error rather than a guess.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>

#include "core/skins/month_layout.h"

namespace brindale::cli {

QDate ParseDay(const QString& text);    // YYYY-MM-DD; invalid QDate when not
QDate ParseMonth(const QString& text);  // YYYY-MM, the first of the month
// "YYYY-MM-DD HH:MM" on the 24-hour clock; invalid when not.
QDateTime ParseMinute(const QString& text);
// The same form back.
QString MinuteText(const QDateTime& when);
// What to say about a date argument outside the years the views show
// ("\"0001-01-01\" is outside the years 1753 to 9999"), or nothing.
std::optional<QString> OutsideViewYears(const QString& argument, QDate date);
// --from and --to as a span of days: both dates, in the years the views
// show, the second not before the first. Otherwise the usage error's text.
struct DaySpan {
  QDate from;
  QDate to;
};
std::variant<DaySpan, QString> ParseDaySpan(const QString& fromText, const QString& toText);
// --from and --to given together or not at all: `whole` when neither is given.
std::variant<DaySpan, QString> ParseOptionalDaySpan(const std::optional<QString>& fromText,
                                                    const std::optional<QString>& toText, DaySpan whole);

// 800, 1024, 1280 or 1600.
std::optional<skins::LayoutClass> ParseLayout(const QString& text);

}  // namespace brindale::cli
