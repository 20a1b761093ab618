/*
 * Turns command-line text into days, minutes, day spans and layout classes. A regular expression
 * checks the exact shape before QDate parses the text, so short forms like "2004-3" fail instead
 * of being read loosely. The span functions return their first problem as text, ready to print as
 * a usage error.
 */
#include "cli_dates.h"

#include <QRegularExpression>

#include "core/calendar/view_years.h"

namespace brindale::cli {

QDate ParseDay(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  // The pattern checks shape only. fromString still rejects impossible days such as 2004-02-30,
  // giving an invalid QDate.
  if (!form.match(text).hasMatch()) return {};
  return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QDate ParseMonth(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}$"));
  if (!form.match(text).hasMatch()) return {};
  // Appending -01 reuses the day format, so "2004-03" becomes 1 March 2004.
  return QDate::fromString(text + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
}

QDateTime ParseMinute(const QString& text) {
  static const QRegularExpression form(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}) (\\d{2}):(\\d{2})$"));
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch()) return {};
  const QDate day = ParseDay(m.captured(1));
  const QTime time(m.captured(2).toInt(), m.captured(3).toInt());
  // QTime rejects hours above 23 and minutes above 59, so "2004-03-01 24:00" gives an invalid
  // result.
  if (!day.isValid() || !time.isValid()) return {};
  // The minute is taken as UTC, not local time.
  return QDateTime(day, time, Qt::UTC);
}

QString MinuteText(const QDateTime& when) { return when.toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

std::optional<QString> OutsideViewYears(const QString& argument, QDate date) {
  if (calendar::IsInViewYears(date)) return std::nullopt;
  return QStringLiteral("\"%1\" is outside the years %2 to %3")
      .arg(argument)
      .arg(calendar::kFirstViewYear)
      .arg(calendar::kLastViewYear);
}

std::variant<DaySpan, QString> ParseDaySpan(const QString& fromText, const QString& toText) {
  const DaySpan span{ParseDay(fromText), ParseDay(toText)};
  // --from is checked before --to, so when both are bad only the --from text is named.
  for (const auto& [text, day] : {std::pair{fromText, span.from}, std::pair{toText, span.to}}) {
    if (!day.isValid()) return QStringLiteral("bad date \"%1\" (YYYY-MM-DD)").arg(text);
    if (const auto outside = OutsideViewYears(text, day)) return *outside;
  }
  // Equal dates pass, giving a span of one day.
  if (span.to < span.from) return QStringLiteral("--to is before --from");
  return span;
}

std::optional<skins::LayoutClass> ParseLayout(const QString& text) {
  for (skins::LayoutClass c :
       {skins::LayoutClass::k800, skins::LayoutClass::k1024, skins::LayoutClass::k1280, skins::LayoutClass::k1600})
    if (text == QString::number(skins::LayoutFor(c).layoutWidth)) return c;
  return std::nullopt;
}

std::variant<DaySpan, QString> ParseOptionalDaySpan(const std::optional<QString>& fromText,
                                                    const std::optional<QString>& toText, DaySpan whole) {
  // One without the other is an error. Neither gives `whole`, which is returned without any
  // checks.
  if (fromText.has_value() != toText.has_value()) return QStringLiteral("--from and --to go together");
  if (!fromText) return whole;
  return ParseDaySpan(*fromText, *toText);
}

}  // namespace brindale::cli
