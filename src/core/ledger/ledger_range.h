#pragma once
// What the expense tracker and the mileage calculator share: the report's
// date range, the dates their windows write, the filter as SQL written by
// the program with every value bound, and the two totals under each list.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "core/util/user_message.h"

namespace brindale::ledger {

enum class DateRange { AllTime, ThisYear, LastYear, Custom };

struct RangeChoice {
  DateRange range = DateRange::AllTime;
  QDate from;  // Custom only
  QDate to;
};

// "Expense Tracker -- Brindale v 2.5": these windows' frame captions name
// the product without the trade mark the other windows carry.
QString LedgerCaption(const QString& title);

// "mm/dd/yyyy", the entry windows' date label.
QString LongDateText(QDate day);
// "mm/dd/yy", the report windows' date labels and captions.
QString ReportDateText(QDate day);
// A date label read back ("mm/dd/yyyy", also with a two-digit year).
QDate FromDateText(const QString& text);

// "The start date must be ..." for a custom range that ends before it starts.
std::optional<UserMessage> RangeRefusal(const RangeChoice& choice);

// The caption's range part: " All Time", " from this year", " from last
// year" or " from <start> to <end>".
QString RangeCaption(const RangeChoice& choice);

// A WHERE clause: terms joined by AND, each value a "?" bound in order.
struct SqlWhere {
  QStringList terms;
  QVariantList params;
  QString Clause() const;  // empty, or " WHERE ..."
};

// The range as terms on a stored date column, "this year" being `today`'s.
void AddRange(SqlWhere& where, const RangeChoice& choice, QDate today);

// The year-to-date figure and the figure of everything shown.
template <typename Amount>
struct Totals {
  Amount ytd{};
  Amount total{};
  void Add(QDate day, Amount amount, int currentYear) {
    total += amount;
    if (day.year() == currentYear) ytd += amount;
  }
  void Remove(QDate day, Amount amount, int currentYear) {
    total -= amount;
    if (day.year() == currentYear) ytd -= amount;
  }
};

// A list column: its header and width in pixels.
struct ListColumn {
  QString header;
  int width = 0;
};

// "Are you sure you want to delete this entry?" with the window's title.
UserMessage DeleteQuestion(const QString& title);
// "Are you sure you want to exit without saving", asked before an editor
// with unsaved changes closes.
UserMessage ExitWithoutSavingQuestion();
// A refusal of the entry windows ("Invalid Entry", critical).
UserMessage InvalidEntry(const QString& text);
// Print with an empty list.
UserMessage NothingToPrint(const QString& text);

// A number as typed: blanks around it, a sign, a dollar sign, thousands
// separators and a decimal point. Digits before and after the point, or
// nothing when the text is not a number.
struct NumberText {
  bool negative = false;
  QString whole;
  QString fraction;
};
std::optional<NumberText> ReadNumberText(const QString& text);

}  // namespace brindale::ledger
