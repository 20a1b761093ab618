#pragma once
// Amounts of money as whole cents, so sums never drift. The currency
// column holds dollars; a stored value is read back to the nearest cent.
#include <QString>
#include <QVariant>
#include <optional>

namespace brindale::expenses {

using Cents = qint64;

// An amount as typed ("12", "12.5", "$1,234.56", "-3.10"), rounded to the
// cent; nothing for a text that is no number or beyond a billion billion cents.
std::optional<Cents> ParseAmount(const QString& text);

// "$0.00" without thousands separators, "$#,##0.00" with them ("-$5.00").
QString DollarText(Cents amount, bool grouped);
// The amount as the entry window's box shows it: "12.50".
QString AmountBoxText(Cents amount);

QVariant StoredDollars(Cents amount);
Cents CentsOfStored(const QVariant& stored);

}  // namespace brindale::expenses
