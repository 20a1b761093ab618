/*
 * Reads and writes the journal's rows in tblJournal. StartEntry reopens an entry with the same
 * stored date and event, or else builds an unsaved one with a subject from SubjectFor. SaveEntry
 * refuses an empty text or a newly named attachment that CheckNewAttachment rejects, rewrites
 * quotes, and passes the entry to WriteRow, which inserts when journalID is 0 and updates
 * otherwise. ReadEntry and ReadEntriesBetween turn rows back into entries through EntryOfRow.
 * Attachment paths share one column as text joined by the separator.
 */
#include "core/journal/journal_entry.h"

#include "core/calendar/calendar_reads.h"
#include "core/calendar/calendar_text.h"
#include "core/journal/journal_attachments.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::journal {
namespace {

const QString kAttachmentSeparator = QStringLiteral(";");

// A NULL column gives no paths, and empty pieces are dropped, so "a;;b;" reads as the two paths a
// and b.
QStringList SplitAttachments(const QVariant& stored) {
  if (stored.isNull()) return {};
  QStringList paths = stored.toString().split(kAttachmentSeparator);
  paths.removeAll(QString());
  return paths;
}

// Empty text becomes a NULL value, so an entry without a subject, text or attachments stores NULL
// rather than an empty string.
QVariant NullWhenEmpty(const QString& text) { return text.isEmpty() ? QVariant() : text; }

JournalEntry EntryOfRow(const storage::RecordSet& row) {
  JournalEntry e;
  e.journalID = row.Field(QStringLiteral("JournalID")).toInt();
  // The stored date is read as a date-time, and only its day is kept.
  e.date = row.Field(QStringLiteral("Date")).toDateTime().date();
  e.event = row.Field(QStringLiteral("event")).toInt();
  e.description = row.Field(QStringLiteral("description")).toString();
  e.body = row.Field(QStringLiteral("body")).toString();
  e.attachments = SplitAttachments(row.Field(QStringLiteral("attachments")));
  return e;
}

// A day entry's subject is "Journal Entry - <date>". For a positive event the passed description
// is ignored and the event's own description is read from tblEvents; if that lookup fails, the
// tail is empty. A birthday or any other value keeps the passed description.
QString SubjectFor(storage::Database& db, QDate day, int forEvent, const QString& description) {
  const QString date = calendar::ShortDateText(day);
  if (forEvent == kDayEntry) return QStringLiteral("Journal Entry - ") + date;
  QString about = description;
  if (forEvent > 0) {
    auto found = db.Scalar(QStringLiteral("SELECT description FROM tblEvents WHERE EventID = ?"), {forEvent});
    about = found ? found->toString() : QString();
  }
  return QStringLiteral("Event Entry - ") + date + QStringLiteral(" - ") + about;
}

// Every attachment chosen since the entry was stored must be there to be
// attached; one the row already names stays listed, there or not.
Status CheckAttachments(const QStringList& paths, const QStringList& stored) {
  // Paths already in the stored list are skipped, and the first new path that CheckNewAttachment
  // refuses ends the check with its status.
  for (const QString& path : paths)
    if (!stored.contains(path))
      if (Status s = CheckNewAttachment(path); !s) return s;
  return Status::Ok();
}

Status WriteRow(storage::Database& db, JournalEntry& e) {
  // The values follow the column order that the INSERT and the UPDATE below share.
  const QVariantList values{NullWhenEmpty(e.description), NullWhenEmpty(e.body), storage::ToDbText(e.date), e.event,
                            NullWhenEmpty(e.attachments.join(kAttachmentSeparator))};
  if (e.journalID == 0) {
    Status s = db.Execute(QStringLiteral("INSERT INTO tblJournal (description, body, \"Date\", event, attachments) "
                                         "VALUES (?, ?, ?, ?, ?)"),
                          values);
    // The new id is written back into the entry only when the insert succeeded, so SaveEntry can
    // report it.
    if (s) e.journalID = int(db.LastInsertId());
    return s;
  }
  QVariantList withID = values;
  // The id is appended as the sixth value, which binds to the WHERE.
  withID << e.journalID;
  if (Status s = db.Execute(QStringLiteral("UPDATE tblJournal SET description = ?, body = ?, \"Date\" = ?, event = ?, "
                                           "attachments = ? WHERE JournalID = ?"),
                            withID);
      !s)
    return s;
  // The manager may have deleted it while it was open: the text stays in the
  // window rather than being closed as saved.
  if (db.ChangedRows() == 0)
    return MakeError(storage::kDbNoCurrentRecord,
                     QStringLiteral("That journal entry no longer exists; it was deleted after it was opened."),
                     QStringLiteral("Entry Not Found"));
  return Status::Ok();
}

}  // namespace

QString QuotesAsApostrophes(QString text) { return text.replace(u'"', QStringLiteral("''")); }

// When several entries share the day and event, the lowest JournalID is the one reopened; a null
// scalar is taken as no such entry.
Result<EntryStart> StartEntry(storage::Database& db, QDate forDate, int forEvent, const QString& description) {
  auto existing = db.Scalar(QStringLiteral("SELECT JournalID FROM tblJournal WHERE \"Date\" = ? AND event = ? "
                                           "ORDER BY JournalID LIMIT 1"),
                            {storage::ToDbText(forDate), forEvent});
  if (!existing) return existing.error();
  EntryStart start;
  if (!existing->isNull()) {
    start.existingID = existing->toInt();
    return start;
  }
  start.entry.date = forDate;
  start.entry.event = forEvent;
  // The subject is cut to kSubjectLength (50) characters.
  start.entry.description = SubjectFor(db, forDate, forEvent, description).left(kSubjectLength);
  return start;
}

Result<JournalEntry> ReadEntry(storage::Database& db, int journalID) {
  auto rows = db.Query(QStringLiteral("SELECT * FROM tblJournal WHERE JournalID = ?"), {journalID});
  if (!rows) return rows.error();
  if (rows->IsEmpty())
    return MakeError(storage::kDbNoCurrentRecord, QStringLiteral("That journal entry no longer exists."),
                     QStringLiteral("Entry Not Found"));
  // The cursor is moved onto the single row before its fields are read.
  rows->MoveFirst();
  return EntryOfRow(*rows);
}

SaveOutcome SaveEntry(storage::Database& db, JournalEntry entry) {
  SaveOutcome out;
  // An empty text is refused before the database is touched.
  if (entry.body.isEmpty()) {
    const UserMessage empty{QStringLiteral("Please enter something in the Journal Entry before saving!  If you "
                                           "want to delete the entry, please use the delete button."),
                            UserMessage::Icon::Information,
                            QStringLiteral("No Text in Entry!"),
                            UserMessage::Buttons::Ok,
                            {}};
    return Refused(out, empty, kEntryTextField);
  }
  // Quotes are replaced before the cut, so each double quote counts as two of the 50 characters.
  entry.description = calendar::OneLineInput(QuotesAsApostrophes(entry.description)).left(kSubjectLength);
  entry.body = QuotesAsApostrophes(entry.body);
  QStringList stored;
  // A new entry, or one whose row cannot be read, has no stored list, so each of its attachments
  // is checked as newly chosen.
  if (entry.journalID != 0)
    if (auto row = ReadEntry(db, entry.journalID)) stored = row->attachments;
  if (Status s = CheckAttachments(entry.attachments, stored); !s)
    return Refused(out, MessageOfError(s.error(), UserMessage::Icon::Critical, QStringLiteral("Error!")),
                   kEntryTextField);
  if (Status s = WriteRow(db, entry); !s)
    return Refused(out, MessageOfError(s.error(), UserMessage::Icon::Critical, QStringLiteral("Error!")),
                   kEntryTextField);
  // The converted subject and text are reported so the window can show what was written.
  out.texts = {{FormField::Subject, entry.description}, {kEntryTextField, entry.body}};
  out.ids = {entry.journalID};
  return out;
}

UserMessage DeleteEntryQuestion() {
  return YesNoQuestion(
      QStringLiteral("Warning! Journal Entry Will Permanently Be Removed.\r\nDo You Wish To Continue?"),
      QStringLiteral("Proceed?"), UserMessage::Icon::Warning);
}

Status DeleteEntry(storage::Database& db, int journalID) {
  return db.Execute(QStringLiteral("DELETE FROM tblJournal WHERE JournalID = ?"), {journalID});
}

Result<std::vector<JournalEntry>> ReadEntriesBetween(storage::Database& db, QDate from, QDate to) {
  auto rows = db.Query(QStringLiteral("SELECT * FROM tblJournal WHERE \"Date\" >= ? AND \"Date\" < ? "
                                      "ORDER BY \"Date\", JournalID"),
                       {storage::ToDbText(from), calendar::DayAfterBound(to)});
  if (!rows) return rows.error();
  std::vector<JournalEntry> entries;
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) entries.push_back(EntryOfRow(*rows));
  return entries;
}

}  // namespace brindale::journal
