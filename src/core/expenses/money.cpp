/*
 * Converts money between typed text, whole cents, display text and the stored double dollars.
 * ParseAmount builds cents from the digit strings that ledger::ReadNumberText returns, not through
 * a double.
 */
#include "core/expenses/money.h"

#include <cmath>

#include "core/ledger/ledger_range.h"

namespace brindale::expenses {
namespace {
constexpr int kMaxWholeDigits = 13;  // dollars a double still holds to the cent
}

std::optional<Cents> ParseAmount(const QString& text) {
  const auto number = ledger::ReadNumberText(text);
  if (!number) return std::nullopt;
  QString whole = number->whole;
  while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
  if (whole.size() > kMaxWholeDigits) return std::nullopt;
  Cents cents = whole.toLongLong() * 100;
  // Padding makes the two cent digits and the rounding digit always exist. "1.125" becomes
  // "125000", giving 100 + 12 + 1 = 113 cents.
  const QString fraction = number->fraction + QStringLiteral("000");
  cents += fraction.left(2).toLongLong();
  if (fraction[2] >= u'5') ++cents;  // half a cent and more rounds away from zero
  return number->negative ? -cents : cents;
}

QString DollarText(Cents amount, bool grouped) {
  const Cents magnitude = amount < 0 ? -amount : amount;
  QString dollars = QString::number(magnitude / 100);
  if (grouped)
    for (qsizetype at = dollars.size() - 3; at > 0; at -= 3) dollars.insert(at, u',');
  return QStringLiteral("%1$%2.%3")
      .arg(amount < 0 ? QStringLiteral("-") : QString(), dollars)
      .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString AmountBoxText(Cents amount) { return DollarText(amount, false).remove(u'$'); }

QVariant StoredDollars(Cents amount) { return static_cast<double>(amount) / 100.0; }

// Rounding to the nearest cent absorbs a stored double such as 0.29 that times 100 is not exactly
// whole.
Cents CentsOfStored(const QVariant& stored) { return std::llround(stored.toDouble() * 100.0); }

}  // namespace brindale::expenses
