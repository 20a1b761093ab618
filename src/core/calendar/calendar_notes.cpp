/*
 * Loads and saves the notes of the month, week and day views. Month notes live in tblMonthNotes
 * under MonthNotesKey. Week and day notes share one load and one save driven by a DatedNotesTable,
 * so the two differ only in table, key column and whether an empty box still gets a row. Each call
 * opens the period's rows ordered by rowid and works on the first one.
 */
#include "core/calendar/calendar_notes.h"

#include "core/calendar/calendar_text.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::calendar {
namespace {

// The week's and the day's rows are keyed by a date at midnight.
struct DatedNotesTable {
  QString table;
  QString keyColumn;
  // True for weeks, where a new row is written even when the box is empty.
  bool keepRowWhenEmpty;
};

const DatedNotesTable kWeekNotes{QStringLiteral("tblWeekNotes"), QStringLiteral("weekstart"), true};
const DatedNotesTable kDayNotes{QStringLiteral("tblDayNotes"), QStringLiteral("Day"), false};

// Gives, for weeks, "weekstart" = ? with the column name in double quotes.
QString KeyWhere(const DatedNotesTable& t) { return QStringLiteral("\"%1\" = ?").arg(t.keyColumn); }

// With no row the defaults stand, and a null column or an opacity of 0 also keeps its default.
Result<PictureNotes> LoadDatedNotes(storage::Database& db, const DatedNotesTable& t, QDate key) {
  auto rows = db.OpenTable(t.table, KeyWhere(t), {storage::ToDbText(key)}, QStringLiteral("rowid"));
  if (!rows) return rows.error();
  PictureNotes notes{kNoteletHeading, kNoPicture, kDefaultPictureOpacity};
  if (rows->Eof()) return notes;
  const QVariant text = rows->Field(QStringLiteral("notes"));
  const QVariant pic = rows->Field(QStringLiteral("pic"));
  const int trans = rows->Field(QStringLiteral("pictrans")).toInt();
  if (!text.isNull()) notes.notes = text.toString();
  if (!pic.isNull()) notes.pic = pic.toString();
  if (trans != 0) notes.pictrans = trans;
  return notes;
}

Status SaveDatedNotes(storage::Database& db, const DatedNotesTable& t, QDate key, const PictureNotes& notes) {
  // A null date means no period is shown yet, so nothing is saved.
  if (!key.isValid()) return Status::Ok();
  auto rows = db.OpenTable(t.table, KeyWhere(t), {storage::ToDbText(key)}, QStringLiteral("rowid"));
  if (!rows) return rows.error();
  if (rows->Eof()) {
    if (!t.keepRowWhenEmpty && notes.notes.isEmpty()) return Status::Ok();
    if (Status s = rows->AddNew(); !s) return s;
    if (Status s = rows->SetField(t.keyColumn, key); !s) return s;
  } else if (Status s = rows->Edit(); !s) {
    return s;
  }
  if (Status s = rows->SetField(QStringLiteral("pic"), notes.pic); !s) return s;
  // Opacity is clamped, so 300 is stored as 255 and -5 as 0. A stored 0 loads back as the default.
  if (Status s = rows->SetField(QStringLiteral("pictrans"), qBound(0, notes.pictrans, 255)); !s) return s;
  // An empty box is stored as null, which loads back as the heading.
  const QVariant text = notes.notes.isEmpty() ? QVariant() : QVariant(notes.notes);
  if (Status s = rows->SetField(QStringLiteral("notes"), text); !s) return s;
  return rows->Update();
}

Result<storage::RecordSet> OpenMonthRow(storage::Database& db, QDate month) {
  return db.OpenTable(QStringLiteral("tblMonthNotes"), QStringLiteral("\"Month\" = ?"), {MonthNotesKey(month)},
                      QStringLiteral("rowid"));
}

}  // namespace

Result<QString> LoadMonthNotes(storage::Database& db, QDate anyDayOfMonth) {
  auto rows = OpenMonthRow(db, anyDayOfMonth);
  if (!rows) return rows.error();
  // A row whose notes are null loads as empty text, not as the heading.
  if (rows->Eof()) return kNoteletHeading;
  return rows->Field(QStringLiteral("notes")).toString();
}

Status SaveMonthNotes(storage::Database& db, QDate anyDayOfMonth, const QString& text) {
  if (!anyDayOfMonth.isValid()) return Status::Ok();
  auto rows = OpenMonthRow(db, anyDayOfMonth);
  if (!rows) return rows.error();
  if (rows->Eof()) {
    if (text.isEmpty()) return Status::Ok();
    if (Status s = rows->AddNew(); !s) return s;
    if (Status s = rows->SetField(QStringLiteral("Month"), MonthNotesKey(anyDayOfMonth)); !s) return s;
  } else {
    // An empty box removes an existing row instead of keeping empty notes.
    if (text.isEmpty()) return rows->Delete();
    if (Status s = rows->Edit(); !s) return s;
  }
  if (Status s = rows->SetField(QStringLiteral("notes"), text); !s) return s;
  return rows->Update();
}

Result<PictureNotes> LoadWeekNotes(storage::Database& db, QDate weekstart) {
  return LoadDatedNotes(db, kWeekNotes, weekstart);
}

Status SaveWeekNotes(storage::Database& db, QDate weekstart, const PictureNotes& notes) {
  return SaveDatedNotes(db, kWeekNotes, weekstart, notes);
}

Result<PictureNotes> LoadDayNotes(storage::Database& db, QDate day) { return LoadDatedNotes(db, kDayNotes, day); }

Status SaveDayNotes(storage::Database& db, QDate day, const PictureNotes& notes) {
  return SaveDatedNotes(db, kDayNotes, day, notes);
}

}  // namespace brindale::calendar
