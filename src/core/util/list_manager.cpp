/*
 * Runs one list window's data through the callbacks of its ListKind. Populate asks find for the
 * query's rows and builds the frame caption. Preview asks details for the row's text and marks the
 * query that the last Populate kept, so it relies on Populate having run first. Delete calls erase
 * and then takes the row off the model.
 */
#include "core/util/list_manager.h"

#include "core/calendar/calendar_text.h"
#include "core/calendar/event_records.h"

namespace brindale {
namespace {

// Saved texts hold two apostrophes for every double quote typed, so a
// query looks for them the same way.
QString StoredForm(const QString& query) { return calendar::ReplaceDoubleQuotes(query); }

}  // namespace

ListManager::ListManager(const ListKind& kind, storage::Database& db) : kind_(kind), db_(db), rows_(kind.columns) {}

QString ListManager::LoadCaption() const { return calendar::FrameCaption(kind_.loadTitle); }

Result<ListShown> ListManager::Populate(const QString& query) {
  // Kinds that remember the search text keep it in its stored form, as Query() then hands it back.
  query_ = kind_.remembersSearchText ? StoredForm(query) : query;
  Result<ListShown> listing = ListForQuery<ListRow>(
      query_, kind_.texts, [this](const QString& q) { return kind_.find(db_, q); },
      [this](const QString& q) {
        return calendar::FrameCaption(q.isEmpty() ? kind_.allTitle : kind_.containingPrefix + q);
      });
  // After a no-match message the full list is shown, so the query is dropped and the next refill
  // lists everything.
  if (listing && listing->told) query_.clear();
  return listing;
}

Result<ListPreview> ListManager::Preview(int id) const {
  auto details = kind_.details(db_, id);
  if (!details) return details.error();
  ListPreview preview;
  // A text box counts CR LF as one break, so spans are found in the converted text and their
  // offsets match what is shown.
  preview.text = QString(*details).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  preview.highlights = FindTextSpans(preview.text, StoredForm(query_));
  return preview;
}

Status ListManager::Delete(int id) {
  // The row leaves the model only after erase succeeds, so a failed delete keeps it listed.
  if (Status s = kind_.erase(db_, id); !s) return s;
  rows_.RemoveId(id);
  return Status::Ok();
}

}  // namespace brindale
