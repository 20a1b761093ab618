#pragma once
// A journal entry without widgets: what a request for a day (or a day's
// event) opens, what Save refuses and writes, and what Delete asks. The
// editor window and the command line go through here.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/util/result.h"
#include "core/util/save_outcome.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::journal {

// What an entry is about (the `event` column).
inline constexpr int kDayEntry = 0;
inline constexpr int kBirthdayEntry = -2;  // a positive value is an EventID
inline constexpr int kSubjectLength = 50;

struct JournalEntry {
  int journalID = 0;  // 0 while the entry is new
  QDate date;
  int event = kDayEntry;
  QString description;
  QString body;
  QStringList attachments;  // full paths, in list order
};

// A request for a day and event: the entry that already has them, or a new
// one with its subject made from the day and what it is about.
struct EntryStart {
  int existingID = 0;  // open this one instead
  JournalEntry entry;
};
Result<EntryStart> StartEntry(storage::Database& db, QDate forDate, int forEvent, const QString& description);

Result<JournalEntry> ReadEntry(storage::Database& db, int journalID);

// The fields of an entry's save: its subject (FormField::Subject) and text.
inline const QString kEntryTextField = QStringLiteral("body");
// Writes the row, each attachment by the path where the file is. Nothing is
// written when the text is empty or a newly chosen attachment cannot be
// kept; a refusal is the text box's. Saved: the entry's id, and the subject
// and text as written (quotes replaced).
SaveOutcome SaveEntry(storage::Database& db, JournalEntry entry);

UserMessage DeleteEntryQuestion();
Status DeleteEntry(storage::Database& db, int journalID);

// Entries dated from `from` to `to`, oldest first (for scripts).
Result<std::vector<JournalEntry>> ReadEntriesBetween(storage::Database& db, QDate from, QDate to);

// Every double quote written as two apostrophes, as the journal stores
// subjects, texts and search words.
QString QuotesAsApostrophes(QString text);

}  // namespace brindale::journal
