#pragma once
// What a searchable list window (the alarm, reminder and journal managers)
// shows for a query, decided once for all of them: the rows found; a query
// that finds nothing is told and everything listed instead; with nothing
// at all the search parts hide and the empty text shows.
#include <QString>
#include <optional>
#include <vector>

#include "core/util/result.h"
#include "core/util/user_message.h"

namespace brindale {

template <typename Row>
struct SearchListing {
  QString caption;  // the frame caption
  std::vector<Row> items;
  bool searchShown = true;  // the search box and its buttons
  QString preview;          // the empty-list text, when nothing is listed at all
  // Told before the list is shown: the query matched nothing, and the list
  // holds everything.
  std::optional<UserMessage> told;
};

// What a list manager tells its list window.
struct SearchListTexts {
  UserMessage noMatch;
  QString emptyText;
};

// `find(query)` gives the rows; `captionOf(query)` the frame caption.
template <typename Row, typename Find, typename Caption>
Result<SearchListing<Row>> ListForQuery(const QString& query, const SearchListTexts& texts, Find find,
                                        Caption captionOf) {
  Result<std::vector<Row>> rows = find(query);
  if (!rows) return rows.error();
  if (rows->empty() && !query.isEmpty()) {
    auto all = ListForQuery<Row>(QString(), texts, find, captionOf);
    if (all) all->told = texts.noMatch;
    return all;
  }
  SearchListing<Row> listing;
  listing.caption = captionOf(query);
  listing.items = std::move(*rows);
  if (listing.items.empty()) {
    listing.searchShown = false;
    listing.preview = texts.emptyText;
  }
  return listing;
}

}  // namespace brindale
