#pragma once
// The journal manager without widgets: the entries a search finds, newest
// first, and where the preview colours the search words. A search is a
// plain piece of text: quotes, "%", "_", "*" and "[" match themselves.
#include <QDate>
#include <QString>
#include <vector>

#include "core/util/list_manager.h"
#include "core/util/result.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::journal {

struct JournalListRow {
  int journalID = 0;
  QDate date;
  int event = 0;
  QString description;
  QString firstAttachment;  // empty: none
  QString eventIcon;        // the Icon of the event an entry is about; empty: none
};

// The text a search is made of and highlighted with: the typed text with
// its double quotes as the journal stores them.
QString HighlightTextOf(const QString& query);

// "Showing All Journal Entries -- Brindale™ v 2.5" or
// "Journal Entries Containing <text> -- Brindale™ v 2.5".
QString ManagerCaption(const QString& highlight);

// Every entry for an empty search; else those whose date (as the views
// write it), subject or text contains the search, letter case aside. A
// search that is a whole date finds that day only, so "1/1/2004" does not
// also find 11/1/2004.
Result<std::vector<JournalListRow>> ListEntries(storage::Database& db, const QString& highlight);

UserMessage NoMatchMessage();

// The manager's list: the entries a search finds with their attachment and
// event pictures, date and subject; an entry's text for the preview. No
// Delete: an entry is deleted from its own window.
const ListKind& JournalManagerKind();
extern const QString kNoEntriesText;
extern const QString kPreviewHeading;

// The stored text of an entry (empty when it has none).
Result<QString> EntryBody(storage::Database& db, int journalID);

}  // namespace brindale::journal
