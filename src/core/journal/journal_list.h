#pragma once
// The journal manager without widgets: the entries a search finds, newest
// first, and where the preview colours the search words. A search is a
// plain piece of text: quotes, "%", "_", "*" and "[" match themselves.
#include <QDate>
#include <QString>
#include <vector>

#include "core/util/result.h"
#include "core/util/search_listing.h"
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

// What the manager lists for a highlight text (HighlightTextOf): the
// entries it finds, or everything with the no-match message, or the empty
// text when there are no entries at all.
using JournalListing = SearchListing<JournalListRow>;
Result<JournalListing> ListForSearch(storage::Database& db, const QString& highlight);
extern const QString kNoEntriesText;
extern const QString kPreviewHeading;

// The stored text of an entry (empty when it has none).
Result<QString> EntryBody(storage::Database& db, int journalID);

}  // namespace brindale::journal
