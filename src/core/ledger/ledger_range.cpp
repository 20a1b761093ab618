/*
 * Builds the pieces the expense and mileage windows share: date texts and their parsing, range
 * captions and refusals, WHERE terms with bound values, the standard questions and refusals, and a
 * parser for typed amounts. AddRange appends to a SqlWhere, whose Clause joins the terms, with
 * each value in the order of its question mark.
 */
#include "core/ledger/ledger_range.h"

#include <QRegularExpression>

#include "core/calendar/calendar_text.h"
#include "core/storage/db_datetime.h"

namespace brindale::ledger {

QString LedgerCaption(const QString& title) { return calendar::PlainCaption(calendar::FrameCaption(title)); }

QString LongDateText(QDate day) { return day.toString(QStringLiteral("MM/dd/yyyy")); }
QString ReportDateText(QDate day) { return day.toString(QStringLiteral("MM/dd/yy")); }

QDate FromDateText(const QString& text) {
  const QStringList parts = text.trimmed().split(u'/');
  if (parts.size() != 3) return {};
  int year = parts[2].toInt();
  // Two-digit years below 30 fall in the 2000s and the rest in the 1900s, so "29" reads as 2029
  // and "30" as 1930; out-of-range parts give an invalid QDate.
  if (parts[2].size() <= 2) year += year < 30 ? 2000 : 1900;  // as the desktop's short years are read
  return QDate(year, parts[0].toInt(), parts[1].toInt());
}

std::optional<UserMessage> RangeRefusal(const RangeChoice& choice) {
  // Only a custom range that starts after it ends is refused; equal dates make a one-day range.
  if (choice.range != DateRange::Custom || choice.from <= choice.to) return std::nullopt;
  return InvalidEntry(QStringLiteral("The start date must be less than or equal to the end date to continue."));
}

QString RangeCaption(const RangeChoice& choice) {
  switch (choice.range) {
    case DateRange::AllTime:
      return QStringLiteral(" All Time");
    case DateRange::ThisYear:
      return QStringLiteral(" from this year");
    case DateRange::LastYear:
      return QStringLiteral(" from last year");
    case DateRange::Custom:
      return QStringLiteral(" from %1 to %2").arg(ReportDateText(choice.from), ReportDateText(choice.to));
  }
  return {};
}

QString SqlWhere::Clause() const {
  // The leading space lets the clause be appended straight after a table name.
  return terms.isEmpty() ? QString() : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

void AddRange(SqlWhere& where, const RangeChoice& choice, QDate today) {
  // Stored dates are ISO text: the year and the day are its leading characters.
  switch (choice.range) {
    case DateRange::AllTime:
      return;
    case DateRange::ThisYear:
    case DateRange::LastYear:
      where.terms << QStringLiteral("substr(\"Date\", 1, 4) = ?");
      where.params << QString::number(today.year() - (choice.range == DateRange::LastYear ? 1 : 0));
      return;
    case DateRange::Custom:
      where.terms << QStringLiteral("substr(\"Date\", 1, 10) BETWEEN ? AND ?");
      where.params << choice.from.toString(Qt::ISODate) << choice.to.toString(Qt::ISODate);
      return;
  }
}

UserMessage DeleteQuestion(const QString& title) {
  return {QStringLiteral("Are you sure you want to delete this entry?"), UserMessage::Icon::Critical, title,
          UserMessage::Buttons::YesNo, UserMessage::Answer::No};
}

UserMessage ExitWithoutSavingQuestion() {
  return YesNoQuestion(QStringLiteral("Are you sure you want to exit without saving"),
                       QStringLiteral("Exit without save?"), UserMessage::Icon::Question);
}

UserMessage InvalidEntry(const QString& text) {
  return {text, UserMessage::Icon::Critical, QStringLiteral("Invalid Entry"), UserMessage::Buttons::Ok, {}};
}

UserMessage NothingToPrint(const QString& text) {
  return {text, UserMessage::Icon::Critical, QStringLiteral("Nothing to Print"), UserMessage::Buttons::Ok, {}};
}

std::optional<NumberText> ReadNumberText(const QString& text) {
  static const QRegularExpression kNumber(
      QStringLiteral("^\\s*([+-]?)\\s*\\$?\\s*(\\d{1,3}(?:,\\d{3})+|\\d*)(?:\\.(\\d*))?\\s*$"));
  const QRegularExpressionMatch m = kNumber.match(text);
  // Digit groups must be three digits long, so "12,34" does not match and gives nothing.
  if (!m.hasMatch()) return std::nullopt;
  // Only "-" makes the number negative, and the thousands separators are removed: "-$1,234.5"
  // gives whole "1234" and fraction "5".
  NumberText number{m.captured(1) == u'-', m.captured(2).remove(u','), m.captured(3)};
  // Text with no digits, such as "$" or ".", is not a number.
  if (number.whole.isEmpty() && number.fraction.isEmpty()) return std::nullopt;
  return number;
}

}  // namespace brindale::ledger
