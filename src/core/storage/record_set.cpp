/*
 * Keeps a whole result in memory as rows of stored values beside their rowids, with a cursor
 * position, and converts each value to its declared kind only when it is read. AddNew or Edit
 * opens a pending change, SetField collects column/value pairs, and Update turns them into one
 * INSERT or UPDATE keyed by rowid. The outcome is then mirrored into the in-memory rows. Delete
 * removes the row from the table and from both row vectors together, so rows_ and rowids_ stay
 * index-aligned.
 */
#include "core/storage/record_set.h"

#include <QDateTime>

#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::storage {
namespace {
// Wraps an identifier in double quotes and doubles any quote inside it, so a"b becomes "a""b" and
// the name cannot end the quoted identifier early.
QString Quoted(const QString& identifier) {
  QString q = identifier;
  q.replace(u'"', QStringLiteral("\"\""));
  return u'"' + q + u'"';
}

// Values come back in the kind the column was declared with, as the
// program's code expects them: dates as date-times, Yes/No as bool.
QVariant AsDeclared(const QVariant& raw, const QString& declared) {
  // Nulls pass through untouched, so an unset date stays null rather than becoming an invalid
  // QDateTime.
  if (raw.isNull()) return raw;
  if (declared == QStringLiteral("DATETIME")) {
    const QDateTime when = FromDbText(raw.toString());
    // Text that does not parse as a date is handed back as it was stored rather than lost.
    return when.isValid() ? QVariant(when) : raw;
  }
  if (declared == QStringLiteral("BOOLEAN")) return QVariant(raw.toLongLong() != 0);
  return raw;
}

// What is stored for a value: date-times as text, bools as 0/1.
QVariant AsStored(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QDateTime:
      return ToDbText(value.toDateTime());
    // A date alone is written as that day at midnight.
    case QMetaType::QDate:
      return ToDbText(value.toDate());
    case QMetaType::Bool:
      return value.toBool() ? 1 : 0;
    default:
      return value;
  }
}
}  // namespace

// Lower-cases the name before the lookup because index_ keys are lower-case; an unknown name gives
// -1, which Field and HasField treat as missing.
int RecordSet::ColumnIndex(const QString& name) const { return index_.value(name.toLower(), -1); }

bool RecordSet::HasField(const QString& name) const { return ColumnIndex(name) >= 0; }

QVariant RecordSet::Field(int column) const {
  if (Eof() || column < 0 || column >= columns_.size()) return {};
  // rows_ holds stored values (text dates, 0/1 Booleans), so the conversion happens on every read.
  return AsDeclared(rows_[pos_][column], declaredTypes_[column]);
}

QVariant RecordSet::Field(const QString& name) const { return Field(ColumnIndex(name)); }

Status RecordSet::AddNew() {
  if (table_.isEmpty()) return MakeError(kDbReadOnlySet, QStringLiteral("This record set cannot be changed."));
  pending_ = Pending::Adding;
  changes_.clear();
  return Status::Ok();
}

Status RecordSet::Edit() {
  if (table_.isEmpty()) return MakeError(kDbReadOnlySet, QStringLiteral("This record set cannot be changed."));
  // Unlike AddNew, editing needs a current row, because the UPDATE is keyed by that row's rowid.
  if (Eof()) return MakeError(kDbNoCurrentRecord, QStringLiteral("No current record."));
  pending_ = Pending::Editing;
  changes_.clear();
  return Status::Ok();
}

Status RecordSet::SetField(const QString& name, const QVariant& value) {
  const int column = ColumnIndex(name);
  // The column is checked before the pending state, so an unknown name reports no-such-column even
  // outside AddNew or Edit.
  if (column < 0) return MakeError(kDbNoSuchColumn, QStringLiteral("Item not found in this collection: %1").arg(name));
  if (pending_ == Pending::None) return MakeError(kDbNoCurrentRecord, QStringLiteral("Update without AddNew or Edit."));
  // Setting the same column twice replaces the earlier value in place, so each column appears once
  // in the statement, in the order it was first set.
  for (auto& change : changes_) {
    if (change.first == column) {
      change.second = value;
      return Status::Ok();
    }
  }
  changes_.emplace_back(column, value);
  return Status::Ok();
}

void RecordSet::CancelUpdate() {
  pending_ = Pending::None;
  changes_.clear();
}

Status RecordSet::Update() {
  Status status = pending_ == Pending::Adding ? Insert()
                  : pending_ == Pending::Editing
                      ? UpdateCurrent()
                      : Status(MakeError(kDbNoCurrentRecord, QStringLiteral("Update without AddNew or Edit.")));
  // The pending change is cleared only on success; after a failure the collected values remain,
  // and Update can be called again or CancelUpdate used.
  if (status) CancelUpdate();
  return status;
}

Status RecordSet::Insert() {
  QStringList names;
  QStringList marks;
  QVariantList values;
  for (const auto& [column, value] : changes_) {
    names << Quoted(columns_[column]);
    marks << QStringLiteral("?");
    values << AsStored(value);
  }
  // With no fields set, DEFAULT VALUES still adds a row of column defaults and a new counter.
  const QString sql =
      names.isEmpty()
          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quoted(table_))
          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(Quoted(table_), names.join(u','), marks.join(u','));
  if (Status s = db_->Execute(sql, values); !s) return s;
  // Read the stored row back so defaults and the counter are visible at once.
  const qint64 rowid = db_->LastInsertId();
  auto added = db_->Query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(Quoted(table_)), {rowid});
  if (!added) return added.error();
  std::vector<QVariant> row(columns_.size());
  // If the read-back finds no row, the new entry stays all null but is still appended, so the
  // cursor lands on it.
  if (!added->Eof()) {
    for (int i = 0; i < columns_.size(); ++i) row[i] = added->rows_[0][i];
  }
  rows_.push_back(std::move(row));
  rowids_.push_back(rowid);
  pos_ = rows_.size() - 1;
  return Status::Ok();
}

Status RecordSet::UpdateCurrent() {
  if (Eof()) return MakeError(kDbNoCurrentRecord, QStringLiteral("No current record."));
  // When nothing is set there is nothing to write, and the call succeeds without touching the
  // database.
  if (changes_.empty()) return Status::Ok();
  QStringList sets;
  QVariantList values;
  for (const auto& [column, value] : changes_) {
    sets << Quoted(columns_[column]) + QStringLiteral("=?");
    values << AsStored(value);
  }
  // The rowid goes last to match the final ? of the WHERE clause.
  values << rowids_[pos_];
  const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(Quoted(table_), sets.join(u','));
  if (Status s = db_->Execute(sql, values); !s) return s;
  // The stored form is kept, so Field converts it exactly as it converts values read from the
  // table.
  for (const auto& [column, value] : changes_) rows_[pos_][column] = AsStored(value);
  return Status::Ok();
}

Status RecordSet::Delete() {
  if (table_.isEmpty()) return MakeError(kDbReadOnlySet, QStringLiteral("This record set cannot be changed."));
  if (Eof()) return MakeError(kDbNoCurrentRecord, QStringLiteral("No current record."));
  const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Quoted(table_));
  if (Status s = db_->Execute(sql, {rowids_[pos_]}); !s) return s;
  // pos_ is left unchanged, so it now indexes the following row, or is at Eof when the last row
  // was deleted.
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(pos_));
  rowids_.erase(rowids_.begin() + static_cast<std::ptrdiff_t>(pos_));
  return Status::Ok();
}

}  // namespace brindale::storage
