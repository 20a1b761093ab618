/*
 * Validates the event editor's input, then writes, edits, reads and deletes tblEvents rows. Saving
 * checks the raw keywords, cleans them with Cleaned, then checks the stored length, so every
 * refusal comes before any row is touched. Rows of a series share a BaseID equal to the first
 * row's EventID, and BaseID 0 marks a row in no series; the edit and delete paths choose between
 * one row and a series by that value.
 */
#include "core/calendar/event_records.h"

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/calendar/view_years.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::calendar {
namespace {

// Leading and trailing spaces, as the editor's blank test sees them.
QString TrimSpaces(const QString& text) {
  // Only the space character is stripped; other white space is left as it is.
  qsizetype from = 0, to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  return text.mid(from, to - from);
}

// Daily rows carry the two colours and special rows the icon, so the other kind's columns are left
// out of the insert. Every new row is written as shown on the calendar.
Status InsertRow(storage::Database& db, const EventInput& input, const QDateTime& when, int baseID) {
  const QString details = input.details.isEmpty() ? QStringLiteral(" ") : input.details;
  if (input.kind == EventKind::Daily) {
    return db.Execute(
        QStringLiteral("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", ForeColor, "
                       "BackColor, showoncalendar) VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
        {baseID, kDailyType, input.keywords, details, storage::ToDbText(when), input.foreColor, input.backColor});
  }
  return db.Execute(QStringLiteral("INSERT INTO tblEvents (BaseID, type, description, details, \"Time\", Icon, "
                                   "showoncalendar) VALUES (?, ?, ?, ?, ?, ?, 1)"),
                    {baseID, kSpecialType, input.keywords, details, storage::ToDbText(when), input.icon});
}

// Takes the input by value and returns the copy with quotes replaced; details keep their line
// breaks, since only the keywords go through OneLineInput.
EventInput Cleaned(EventInput input) {
  // Keywords are one line: pasted control characters are not kept.
  input.keywords = OneLineInput(ReplaceDoubleQuotes(input.keywords));
  input.details = ReplaceDoubleQuotes(input.details);
  return input;
}

}  // namespace

QString ReplaceDoubleQuotes(QString text) { return text.replace(u'"', QStringLiteral("''")); }

Status CheckKeywords(const QString& keywords) {
  // The blank test runs on the text as typed, before quotes are doubled, so a lone double quote
  // counts as keywords.
  if (!TrimSpaces(OneLineInput(keywords)).isEmpty()) return Status::Ok();
  return MakeError(kEventNoKeywords, QStringLiteral("You must enter some keywords for this event to proceed!"),
                   QStringLiteral("Please enter Keywords"));
}

Status CheckStoredKeywords(const QString& storedKeywords) {
  // Run on the cleaned text: 200 characters holding 60 double quotes become 260 stored characters
  // and are refused.
  if (storedKeywords.size() <= kMaxStoredKeywords) return Status::Ok();
  return MakeError(kEventKeywordsTooLong,
                   QStringLiteral("The keywords may be at most %1 characters long (a double quote counts as two).")
                       .arg(kMaxStoredKeywords),
                   QStringLiteral("Keywords Too Long"));
}

Result<std::vector<int>> SaveNewEvent(storage::Database& db, const EventInput& raw, RepeatKind repeat,
                                      const QString& countText) {
  if (Status s = CheckKeywords(raw.keywords); !s) return s.error();
  const EventInput input = Cleaned(raw);
  if (Status s = CheckStoredKeywords(input.keywords); !s) return s.error();
  const Result<int> count = ParseRepeatCount(countText);
  if (!count) return count.error();
  // The start is checked here and the last occurrence below; steps only move forward from the
  // start, so every occurrence between them lies in the years too.
  if (Status s = CheckViewYears(input.when.date()); !s) return s.error();
  const std::vector<QDateTime> times = OccurrenceTimes(input.when, repeat, *count);
  // Years of five digits would not read back as times.
  if (!IsInViewYears(times.back().date())) return BadRepeatCount();

  storage::Transaction tx(db);
  // Unlocked, each write would stand on its own and the failure be told after.
  if (!tx.started()) return tx.Commit().error();
  std::vector<int> ids;
  // The first row is written with BaseID 0 because its own EventID, which the series uses as
  // BaseID, exists only once it is inserted.
  if (Status s = InsertRow(db, input, times.front(), 0); !s) return s.error();
  const int firstID = static_cast<int>(db.LastInsertId());
  ids.push_back(firstID);
  // For a series the first row then gets its own EventID as BaseID, so a later DeleteSeries or
  // series edit includes it.
  const int baseID = repeat == RepeatKind::OneTime ? 0 : firstID;
  if (baseID != 0) {
    if (Status s = db.Execute(QStringLiteral("UPDATE tblEvents SET BaseID = ? WHERE EventID = ?"), {baseID, firstID});
        !s)
      return s.error();
  }
  // Later rows take the series' BaseID directly; with "One Time" the vector holds one time and
  // this loop does not run.
  for (size_t i = 1; i < times.size(); ++i) {
    if (Status s = InsertRow(db, input, times[i], baseID); !s) return s.error();
    ids.push_back(static_cast<int>(db.LastInsertId()));
  }
  // Any failed write above returns before reaching this Commit.
  if (Status s = tx.Commit(); !s) return s.error();
  return ids;
}

Status SaveEventChanges(storage::Database& db, const EventRecord& opened, bool allRepeats, const EventInput& raw) {
  if (Status s = CheckKeywords(raw.keywords); !s) return s;
  const EventInput input = Cleaned(raw);
  if (Status s = CheckStoredKeywords(input.keywords); !s) return s;
  // An opened row with BaseID 0 is edited alone even when allRepeats is set.
  const bool series = opened.baseID > 0 && allRepeats;
  // Only a lone edit moves a time, so only then must the new date fall in the calendar's years.
  if (!series)
    if (Status s = CheckViewYears(input.when.date()); !s) return s;
  // A series is walked in EventID order, which is the order SaveNewEvent inserted its occurrences.
  auto rows = series ? db.OpenTable(QStringLiteral("tblEvents"), QStringLiteral("BaseID = ?"), {opened.baseID},
                                    QStringLiteral("EventID"))
                     : db.OpenTable(QStringLiteral("tblEvents"), QStringLiteral("EventID = ?"), {opened.eventID});
  if (!rows) return rows.error();
  // Another window may have deleted it since it was opened: saving then
  // writes nothing, and says so.
  if (rows->Eof())
    return MakeError(kEventNotFound, QStringLiteral("This event no longer exists; it was deleted after it was opened."),
                     QStringLiteral("Event Not Found"));
  storage::Transaction tx(db);
  if (!tx.started()) return tx.Commit();
  std::vector<std::pair<QString, QVariant>> changes = {{QStringLiteral("description"), input.keywords},
                                                       {QStringLiteral("details"), input.details}};
  // A series keeps its times: only an occurrence edited alone moves.
  if (!series) changes.emplace_back(QStringLiteral("Time"), storage::ToDbText(input.when));
  // The columns written follow the editor's kind, not the type stored in the row.
  if (input.kind == EventKind::Daily) {
    changes.emplace_back(QStringLiteral("ForeColor"), input.foreColor);
    changes.emplace_back(QStringLiteral("BackColor"), input.backColor);
  } else {
    changes.emplace_back(QStringLiteral("Icon"), input.icon);
  }
  // Each row is edited in place; a failure on a later row returns before Commit, after earlier
  // rows were already edited in the same transaction.
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    if (Status s = rows->Edit(); !s) return s;
    for (const auto& [column, value] : changes)
      if (Status s = rows->SetField(column, value); !s) return s;
    if (Status s = rows->Update(); !s) return s;
  }
  return tx.Commit();
}

Result<EventRecord> OpenEventByID(storage::Database& db, int eventID) {
  auto rows = db.OpenTable(QStringLiteral("tblEvents"), QStringLiteral("EventID = ?"), {eventID});
  if (!rows) return rows.error();
  if (rows->Eof()) return MakeError(kEventNotFound, QStringLiteral("No current record."));
  return EventRecordAt(*rows);
}

// Reads fields by column name, so the set must hold every column read below.
EventRecord EventRecordAt(const storage::RecordSet& rows) {
  EventRecord r;
  r.eventID = rows.Field(QStringLiteral("EventID")).toInt();
  r.baseID = rows.Field(QStringLiteral("BaseID")).toInt();
  r.type = rows.Field(QStringLiteral("type")).toString();
  r.description = rows.Field(QStringLiteral("description")).toString();
  r.details = rows.Field(QStringLiteral("details")).toString();
  r.when = storage::FromDbText(rows.Field(QStringLiteral("Time")).toString());
  const QVariant fore = rows.Field(QStringLiteral("ForeColor"));
  const QVariant back = rows.Field(QStringLiteral("BackColor"));
  // A null colour, as on special rows, which InsertRow writes without colours, reads as 1, the
  // same as EventInput's default.
  r.foreColor = fore.isNull() ? 1 : static_cast<qint32>(fore.toLongLong());
  r.backColor = back.isNull() ? 1 : static_cast<qint32>(back.toLongLong());
  r.icon = rows.Field(QStringLiteral("Icon")).toString();
  r.showOnCalendar = rows.Field(QStringLiteral("showoncalendar")).toBool();
  return r;
}

Status DeleteEvent(storage::Database& db, int eventID) {
  return db.Execute(QStringLiteral("DELETE FROM tblEvents WHERE EventID = ?"), {eventID});
}

Status DeleteSeries(storage::Database& db, int baseID) {
  if (baseID <= 0) return Status::Ok();  // 0 is every single event and holiday, never a series
  return db.Execute(QStringLiteral("DELETE FROM tblEvents WHERE BaseID = ?"), {baseID});
}

// Opens the row first to learn its BaseID; a missing row returns OpenEventByID's error and deletes
// nothing.
Status DeleteAllRepeats(storage::Database& db, int eventID) {
  auto event = OpenEventByID(db, eventID);
  if (!event) return event.error();
  return event->baseID == 0 ? DeleteEvent(db, eventID) : DeleteSeries(db, event->baseID);
}

}  // namespace brindale::calendar
