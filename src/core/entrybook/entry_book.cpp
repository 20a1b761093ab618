/*
 * Keeps the sorted names of one table and the fields of the entry shown, with table and column
 * names from EntryBookKind in double quotes and every name bound as a value. Load fills the list
 * and selects an entry; Select and Add first call Leave, which asks about unsaved edits and can
 * stop the move. Show reads the row and hands it to the view with loading_ set, so changes the
 * view reports while filling are not edits. Edit only updates fields_ and marks the entry dirty
 * until Save writes it or Revert reads it again.
 */
#include "core/entrybook/entry_book.h"

#include <algorithm>

#include "core/calendar/calendar_text.h"
#include "core/storage/database.h"

namespace brindale::entrybook {
namespace {

QString Quoted(const QString& column) { return u'"' + column + u'"'; }

// The key column always comes first, so field 0 of a row is the name and field i+1 is columns[i].
QString ColumnList(const EntryBookKind& kind) {
  QStringList quoted{Quoted(kind.keyColumn)};
  for (const QString& c : kind.columns) quoted << Quoted(c);
  return quoted.join(QStringLiteral(", "));
}

// Case-insensitive order with a case-sensitive tie-break, so "Adams" and "adams" keep a fixed
// order: "Adams" first, since 'A' sorts before 'a'.
bool NameBefore(const QString& a, const QString& b) {
  const int folded = a.compare(b, Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : a < b;
}

QVariant ShownValue(const EntryBookKind& kind, const QString& column, const QVariant& stored) {
  // Without a converter a value becomes its text; a null value gives an empty string.
  if (kind.shown) return kind.shown(column, stored);
  return stored.toString();
}

EntryFields FieldsOfRow(const EntryBookKind& kind, const storage::RecordSet& row) {
  EntryFields fields;
  fields.insert(kind.keyColumn, row.Field(0).toString());
  for (int i = 0; i < kind.columns.size(); ++i)
    fields.insert(kind.columns[i], ShownValue(kind, kind.columns[i], row.Field(i + 1)));
  return fields;
}

}  // namespace

UserMessage SaveEntryQuestion() {
  return {QStringLiteral("Your entry has changed, would you like to save it?"),
          UserMessage::Icon::Question,
          QStringLiteral("Save entry?"),
          UserMessage::Buttons::YesNoCancel,
          {}};
}

QString WebAddressToOpen(const QString& url) {
  return url.left(4) == QStringLiteral("http") ? url : QStringLiteral("http://") + url;
}

Result<std::vector<EntryFields>> ReadAllEntries(storage::Database& db, const EntryBookKind& kind) {
  auto rows = db.Query(QStringLiteral("SELECT %1 FROM %2").arg(ColumnList(kind), Quoted(kind.table)));
  if (!rows) return rows.error();
  std::vector<EntryFields> all;
  all.reserve(rows->RecordCount());
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) all.push_back(FieldsOfRow(kind, *rows));
  const QString key = kind.keyColumn;
  // A stable sort, so entries with identical names keep the order the query returned them in.
  std::stable_sort(all.begin(), all.end(), [&key](const EntryFields& a, const EntryFields& b) {
    return NameBefore(a.value(key).toString(), b.value(key).toString());
  });
  return all;
}

EntryBook::EntryBook(storage::Database& db, EntryBookKind kind, EntryBookView& view)
    : db_(db), kind_(std::move(kind)), view_(view) {}

QString EntryBook::CurrentName() const { return current_ >= 0 ? names_.value(current_) : QString(); }

bool EntryBook::Failed(const Status& status) {
  if (status) return false;
  view_.Ask(MessageOfError(status.error(), UserMessage::Icon::Critical, QStringLiteral("Error!")));
  return true;
}

void EntryBook::Changed() {
  if (changed_) changed_();
}

Status EntryBook::Load(const QString& select) {
  // Clearing the index first lets Select act even when the chosen index equals the one shown
  // before.
  current_ = kNoEntry;
  auto rows = db_.Query(QStringLiteral("SELECT %1 FROM %2").arg(Quoted(kind_.keyColumn), Quoted(kind_.table)));
  if (!rows) return rows.error();
  names_.clear();
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) names_ << rows->Field(0).toString();
  std::stable_sort(names_.begin(), names_.end(), NameBefore);
  nameRows_.SetTexts(names_);
  view_.ShowNames(names_);
  // With no names current_ stays kNoEntry, so Edit, Delete and Write have no entry to act on.
  if (names_.isEmpty()) return Status::Ok();
  // A name not in the list gives -1: the selection is cleared and no entry is shown.
  const int index = select.isEmpty() ? 0 : int(names_.indexOf(select));
  view_.SelectName(index);
  if (index >= 0) Select(index);
  return Status::Ok();
}

Result<EntryFields> EntryBook::Read(const QString& name) const {
  // The name is trimmed before binding because Add stores names trimmed; LIMIT 1 takes one row
  // when several share the key.
  auto rows = db_.Query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                            .arg(ColumnList(kind_), Quoted(kind_.table), Quoted(kind_.keyColumn)),
                        {name.trimmed()});
  if (!rows) return rows.error();
  if (rows->IsEmpty()) {
    // Gone since the list was filled: shown empty, as a row without values.
    EntryFields empty;
    empty.insert(kind_.keyColumn, name);
    for (const QString& c : kind_.columns) empty.insert(c, ShownValue(kind_, c, QVariant()));
    return empty;
  }
  rows->MoveFirst();
  return FieldsOfRow(kind_, *rows);
}

void EntryBook::Show(int index) {
  auto read = Read(names_.value(index));
  if (!read) {
    Failed(read.error());
    return;
  }
  fields_ = *read;
  // loading_ spans ShowEntry only, so Edit calls the view makes while filling are dropped.
  loading_ = true;
  view_.ShowEntry(index, names_.value(index), fields_);
  loading_ = false;
  // The index and the clean state are set only after a successful read; a failed read leaves them
  // as they were.
  current_ = index;
  dirty_ = false;
  view_.ShowStatus(QString());
}

void EntryBook::Select(int index) {
  // Reselecting the shown entry or an index outside the list does nothing, and Leave may refuse
  // the move.
  if (index == current_ || index < 0 || index >= names_.size()) return;
  if (!Leave()) return;
  Show(index);
}

void EntryBook::Edit(const QString& column, const QVariant& value) {
  if (loading_ || current_ < 0) return;
  fields_.insert(column, value);
  dirty_ = true;
  view_.ShowStatus(QString());
}

bool EntryBook::Write() {
  QStringList sets;
  QVariantList values;
  for (const QString& c : kind_.columns) {
    sets << Quoted(c) + QStringLiteral(" = ?");
    // Text of one-line columns is cleaned in fields_ itself, so fields_ then holds what was saved;
    // non-text values pass unchanged.
    if (const QVariant v = fields_.value(c); v.typeId() == QMetaType::QString && !kind_.multiLineColumns.contains(c))
      fields_.insert(c, calendar::OneLineInput(v.toString()));
    values << (kind_.stored ? kind_.stored(c, fields_.value(c)) : fields_.value(c));
  }
  // The key is bound last, after the SET values, to match the order of the placeholders.
  values << CurrentName().trimmed();
  const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(Quoted(kind_.table), sets.join(QStringLiteral(", ")), Quoted(kind_.keyColumn));
  if (Failed(db_.Execute(sql, values))) return false;
  // Another window or program may have deleted it since it was shown.
  if (db_.ChangedRows() == 0)
    return !Failed(MakeError(storage::kDbNoCurrentRecord,
                             QStringLiteral("This entry no longer exists; it was deleted after it was opened."),
                             QStringLiteral("Entry Not Found")));
  return true;
}

void EntryBook::Save() {
  // Nothing unsaved: only the status changes, with no write and no changed callback.
  if (!dirty_) {
    view_.ShowStatus(kNoChanges);
    return;
  }
  if (!Write()) return;
  dirty_ = false;
  view_.ShowStatus(kEntrySaved);
  Changed();
}

void EntryBook::Revert() {
  if (!dirty_) {
    view_.ShowStatus(kNoChanges);
    return;
  }
  if (view_.Ask(kind_.discardQuestion) != UserMessage::Answer::Yes) return;
  // Clearing current_ makes Show read the same index again from the database; if that read fails,
  // no entry is current afterwards.
  const int index = current_;
  current_ = kNoEntry;
  Show(index);
  if (!kind_.revertedStatus.isEmpty()) view_.ShowStatus(kind_.revertedStatus);
}

bool EntryBook::Leave() {
  if (!dirty_) return true;
  // Yes writes, and a failed write keeps the user where they are; Cancel or any other answer puts
  // the list's selection back on the shown entry and returns false.
  switch (view_.Ask(SaveEntryQuestion())) {
    case UserMessage::Answer::Yes:
      if (!Write()) return false;
      dirty_ = false;
      Changed();
      return true;
    case UserMessage::Answer::No:
      if (!kind_.noKeepsChanges) dirty_ = false;
      return true;
    default:
      view_.SelectName(current_);
      return false;
  }
}

// Stored names are trimmed and compared without case, so "Smith" is taken when "smith " exists.
bool EntryBook::NameTaken(const QString& name) const {
  return std::any_of(names_.begin(), names_.end(),
                     [&name](const QString& n) { return n.trimmed().compare(name, Qt::CaseInsensitive) == 0; });
}

void EntryBook::Add() {
  if (!Leave()) return;
  for (;;) {
    // Names are looked up trimmed, so they are kept trimmed.
    QString name =
        calendar::OneLineInput(view_.AskForText(kind_.nameQuestion, kind_.nameTitle)).trimmed().left(kind_.nameLength);
    // Empty text means the question was cancelled or left blank, which ends Add.
    if (name.isEmpty()) return;
    // Done before the duplicate test, so the test sees the name as it will be stored.
    if (kind_.quotesInName) name.replace(u'"', QStringLiteral("''"));
    if (NameTaken(name)) {
      view_.Ask(kind_.nameTaken);
      // A taken name asks again instead of ending Add.
      continue;
    }
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(Quoted(kind_.table), Quoted(kind_.keyColumn));
    if (Failed(db_.Execute(sql, {name}))) return;
    // A new entry has nothing unsaved.
    dirty_ = false;
    // Load selects the new entry by its exact spelling; its error, if any, is shown.
    Failed(Load(name));
    Changed();
    return;
  }
}

void EntryBook::Delete() {
  if (current_ < 0) return;
  if (view_.Ask(kind_.deleteQuestion) != UserMessage::Answer::Yes) return;
  const QString name = CurrentName().trimmed();
  // Cleared before the delete so the Select inside the next Load does not ask to save the removed
  // entry.
  dirty_ = false;
  current_ = kNoEntry;
  const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Quoted(kind_.table), Quoted(kind_.keyColumn));
  if (Failed(db_.Execute(sql, {name}))) return;
  // Reloads the list with the first entry selected.
  Failed(Load());
  Changed();
}

}  // namespace brindale::entrybook
