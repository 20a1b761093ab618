#pragma once
// What a searchable list window decides, without widgets, for the alarm,
// reminder and journal managers alike: the rows for a query with the frame
// caption, the no-match and empty cases, the preview of the selected row
// with the query marked in it, and deleting one row. A manager differs from
// another only by its ListKind.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/util/list_rows_model.h"
#include "core/util/result.h"
#include "core/util/search_listing.h"
#include "core/util/text_spans.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale {

struct ListKind {
  QString loadTitle;         // the caption before the first filling: "Alarm Manager"
  QString allTitle;          // "Showing All Alarms"
  QString containingPrefix;  // "Alarms Containing "
  QStringList columns;       // the list's column headings
  QString previewLabel;      // the heading over the preview
  SearchListTexts texts;     // the no-match message and the text of an empty list
  // Asked before a row is deleted; none: the list deletes nothing.
  std::optional<UserMessage> deleteQuestion;
  // The query is remembered (and shown) with its double quotes already made
  // two apostrophes, as the rows store them.
  bool remembersSearchText = false;
  // Create marks the month view for drawing again before the new row's
  // window opens (the reminder manager); otherwise the new row's Save does.
  bool createMarksMonth = false;
  std::function<Result<std::vector<ListRow>>(storage::Database&, const QString& query)> find;
  std::function<Result<QString>(storage::Database&, int id)> details;
  std::function<Status(storage::Database&, int id)> erase;
};

// What a filling shows: the rows found (the window puts them into rows()
// once it has told what there is to tell), the caption, the no-match
// message, the empty text.
using ListShown = SearchListing<ListRow>;

struct ListPreview {
  QString text;  // line breaks as a text box counts them: CR LF is one
  std::vector<TextSpan> highlights;
};

class ListManager {
 public:
  ListManager(const ListKind& kind, storage::Database& db);

  const ListKind& kind() const { return kind_; }
  QString LoadCaption() const;
  // The rows the window lists, filled with a listing's items.
  ListRowsModel& rows() { return rows_; }
  const ListRowsModel& rows() const { return rows_; }

  // The rows for the query, and remembers it; a query nothing matches is
  // told and everything listed, and then no query is kept.
  Result<ListShown> Populate(const QString& query);
  // The remembered query, for filling again.
  const QString& Query() const { return query_; }
  void Forget() { query_.clear(); }

  // The row's details with every occurrence of the query marked.
  Result<ListPreview> Preview(int id) const;

  // Deletes that row alone and takes it off the list.
  Status Delete(int id);

 private:
  const ListKind& kind_;
  storage::Database& db_;
  QString query_;
  ListRowsModel rows_;
};

}  // namespace brindale
