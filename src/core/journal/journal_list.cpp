/*
 * Lists journal entries for the manager and reads one entry's text. ListEntries queries every row
 * newest first, joining the event's icon, and then filters in code. A row is kept when its date,
 * its subject or, during a search, its text contains the search without regard to case, or when
 * the search is a whole date equal to the row's day. ListForSearch hands ListEntries and
 * ManagerCaption to ListForQuery, and HighlightTextOf converts quotes the way stored entries hold
 * them.
 */
#include "core/journal/journal_list.h"

#include "core/calendar/calendar_text.h"
#include "core/storage/database.h"

namespace brindale::journal {
namespace {

// Every caption ends with the product name and calendar::kVersionText.
const QString kCaptionTail = QStringLiteral(" -- Brindale\u2122 v ") + calendar::kVersionText;

// The first path of the stored list: the text before the first ";".
QString FirstPath(const QString& stored) { return stored.section(u';', 0, 0); }

bool Contains(const QString& text, const QString& part) { return text.contains(part, Qt::CaseInsensitive); }

bool DateMatches(QDate date, const QString& highlight, QDate wholeDate) {
  if (wholeDate.isValid()) return date == wholeDate;
  // Without a whole date, the search is matched against the day as ShortDateText writes it.
  return Contains(calendar::ShortDateText(date), highlight);
}

QDate DateOfRow(const QVariant& stored) { return stored.toDateTime().date(); }

// A search written as a whole short date with its four-digit year.
QDate WholeDateOf(const QString& highlight) {
  const QString text = highlight.trimmed();
  // The part after the second slash must be four characters long, so a two-digit or missing year
  // leaves the search a plain text match.
  if (text.section(u'/', 2).size() != 4) return {};
  return calendar::FromShortDateText(text);
}

}  // namespace

const QString kNoEntriesText =
    QStringLiteral("You don't have any Journal Entries yet!  Click 'Create' above to create your first Journal Entry.");
const QString kPreviewHeading =
    QStringLiteral("Journal Preview Area -- You may double-click an entry above to edit it!");

QString HighlightTextOf(const QString& query) { return QString(query).replace(u'"', QStringLiteral("''")); }

QString ManagerCaption(const QString& highlight) {
  if (highlight.isEmpty()) return QStringLiteral("Showing All Journal Entries") + kCaptionTail;
  return QStringLiteral("Journal Entries Containing ") + highlight + kCaptionTail;
}

Result<std::vector<JournalListRow>> ListEntries(storage::Database& db, const QString& highlight) {
  const bool all = highlight.isEmpty();
  // The text is read only when it is searched.
  const QString sql = QStringLiteral(
                          "SELECT j.JournalID, j.\"Date\", j.event, j.description, j.attachments, e.Icon%1 "
                          "FROM tblJournal j LEFT JOIN tblEvents e ON j.event > 0 AND e.EventID = j.event "
                          "ORDER BY j.\"Date\" DESC, j.JournalID DESC")
                          .arg(all ? QString() : QStringLiteral(", j.body"));
  auto rows = db.Query(sql);
  if (!rows) return rows.error();
  const QDate wholeDate = all ? QDate() : WholeDateOf(highlight);
  std::vector<JournalListRow> list;
  list.reserve(rows->RecordCount());
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    JournalListRow row;
    row.date = DateOfRow(rows->Field(1));
    row.description = rows->Field(3).toString();
    if (!all && !DateMatches(row.date, highlight, wholeDate) && !Contains(row.description, highlight) &&
        !Contains(rows->Field(6).toString(), highlight))
      continue;
    row.journalID = rows->Field(0).toInt();
    row.event = rows->Field(2).toInt();
    row.firstAttachment = FirstPath(rows->Field(4).toString());
    // The join leaves Icon NULL for day and birthday entries and for unknown events, which gives
    // an empty icon.
    row.eventIcon = rows->Field(5).toString().trimmed();
    list.push_back(std::move(row));
  }
  return list;
}

Result<JournalListing> ListForSearch(storage::Database& db, const QString& highlight) {
  return ListForQuery<JournalListRow>(
      highlight, {NoMatchMessage(), kNoEntriesText}, [&db](const QString& q) { return ListEntries(db, q); },
      ManagerCaption);
}

UserMessage NoMatchMessage() {
  return {QStringLiteral("No Journal Entires Matched That Search!"),
          UserMessage::Icon::Critical,
          QStringLiteral("No Entires Match!"),
          UserMessage::Buttons::Ok,
          {}};
}

Result<QString> EntryBody(storage::Database& db, int journalID) {
  auto body = db.Scalar(QStringLiteral("SELECT body FROM tblJournal WHERE JournalID = ?"), {journalID});
  if (!body) return body.error();
  // A NULL body becomes an empty string.
  return body->toString();
}

}  // namespace brindale::journal
