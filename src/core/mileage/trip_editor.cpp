/*
 * Reads and writes tblMiles for the trip editor. NewMiles or EditMiles fills id_ and form_. Save
 * then inserts when id_ is 0 or updates that row otherwise, and after an insert it keeps the new
 * id so the next Save updates the same trip.
 */
#include "core/mileage/trip_editor.h"

#include "core/ledger/ledger_range.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::mileage {
namespace {

// Lists each non-empty value of one column once. The name is pasted into the SQL text, so only the
// two fixed column names below ever reach it.
Result<QStringList> Distinct(storage::Database& db, const QString& column) {
  auto set = db.Query(QStringLiteral("SELECT DISTINCT %1 FROM tblMiles WHERE %1 IS NOT NULL AND %1 <> ''").arg(column));
  if (!set) return set.error();
  QStringList items;
  for (set->MoveFirst(); !set->Eof(); set->MoveNext()) items << set->Field(0).toString();
  return items;
}

// With 'g' and 15 digits, a stored 12.5 shows as "12.5" and 40 as "40", with no trailing zeros.
QString MilesBoxText(double miles) { return QString::number(miles, 'g', 15); }

}  // namespace

Result<QStringList> FromChoices(storage::Database& db) { return Distinct(db, QStringLiteral("FromLocation")); }
Result<QStringList> ToChoices(storage::Database& db) { return Distinct(db, QStringLiteral("ToLocation")); }

Result<std::optional<QString>> EarlierTripMiles(storage::Database& db, const QString& from, const QString& to) {
  // Emptiness is judged on the trimmed text, but the query matches the places as given. The lowest
  // MilesID is the earliest trip entered between them.
  if (from.trimmed().isEmpty() || to.trimmed().isEmpty()) return std::optional<QString>();
  auto miles = db.Scalar(QStringLiteral("SELECT Amount FROM tblMiles WHERE ToLocation = ? COLLATE NOCASE "
                                        "AND FromLocation = ? COLLATE NOCASE ORDER BY MilesID LIMIT 1"),
                         {to, from});
  if (!miles) return miles.error();
  if (miles->isNull()) return std::optional<QString>();
  return std::optional<QString>(MilesBoxText(miles->toDouble()));
}

std::optional<double> ParseMiles(const QString& text) {
  const auto number = ledger::ReadNumberText(text);
  if (!number) return std::nullopt;
  const double value = QStringLiteral("%1.%2")
                           .arg(number->whole.isEmpty() ? QStringLiteral("0") : number->whole,
                                number->fraction.isEmpty() ? QStringLiteral("0") : number->fraction)
                           .toDouble();
  return number->negative ? -value : value;
}

TripEditor::TripEditor(storage::Database& db) : db_(db) {}

void TripEditor::NewMiles(QDate today) {
  id_ = 0;
  form_ = TripForm{ledger::LongDateText(today), {}, {}, {}, {}};
}

Status TripEditor::EditMiles(int milesID) {
  auto set = db_.Query(QStringLiteral("SELECT \"Date\", FromLocation, ToLocation, Amount, Description FROM tblMiles "
                                      "WHERE MilesID = ?"),
                       {milesID});
  if (!set) return set.error();
  // A missing row leaves id_ and form_ as they were.
  if (set->IsEmpty()) return MakeError(1, QStringLiteral("This trip no longer exists."), QStringLiteral("Error!"));
  id_ = milesID;
  form_ = TripForm{ledger::LongDateText(set->Field(0).toDateTime().date()), set->Field(1).toString(),
                   set->Field(2).toString(), MilesBoxText(set->Field(3).toDouble()), set->Field(4).toString()};
  return Status::Ok();
}

QString TripEditor::caption() const {
  return ledger::LedgerCaption(id_ == 0 ? QStringLiteral("Add Trip") : QStringLiteral("Edit Trip"));
}

SaveOutcome TripEditor::Save(const TripForm& form) {
  SaveOutcome outcome;
  const std::optional<double> miles = ParseMiles(form.miles);
  // Only the miles are checked; the date, places and description are written as given.
  if (!miles)
    return Refused(outcome, ledger::InvalidEntry(QStringLiteral("Please enter a valid numeric value to continue.")),
                   TripField::Miles, true);
  const QVariantList values = {storage::ToDbText(ledger::FromDateText(form.date)), form.from, form.to, *miles,
                               form.description};
  // The update sends the insert's five values with id_ appended for the WHERE placeholder, so both
  // statements must keep this column order.
  const Status written =
      id_ == 0 ? db_.Execute(QStringLiteral("INSERT INTO tblMiles (\"Date\", FromLocation, ToLocation, Amount, "
                                            "Description) VALUES (?, ?, ?, ?, ?)"),
                             values)
               : db_.Execute(QStringLiteral("UPDATE tblMiles SET \"Date\" = ?, FromLocation = ?, ToLocation = ?, "
                                            "Amount = ?, Description = ? WHERE MilesID = ?"),
                             QVariantList(values) << id_);
  // A failed write leaves id_ and form_ unchanged, so a retry repeats the same insert or update.
  if (!written) return Refused(outcome, MessageOfError(written.error(), UserMessage::Icon::Critical, {}));
  if (id_ == 0) id_ = static_cast<int>(db_.LastInsertId());
  outcome.ids = {id_};
  form_ = form;
  return outcome;
}

}  // namespace brindale::mileage
