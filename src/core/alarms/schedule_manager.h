#pragma once
// What the alarm manager and the reminder manager decide, without widgets:
// the list for a query with its caption, the no-match and empty cases, the
// preview with the query marked in it, and deleting the selected line.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/alarms/listed_item.h"
#include "core/util/result.h"
#include "core/util/search_listing.h"
#include "core/util/text_spans.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::alarms {

// The texts and rows that make one manager differ from the other.
struct ManagerKind {
  QString loadTitle;         // "Alarm Manager"
  QString allTitle;          // "Showing All Alarms"
  QString containingPrefix;  // "Alarms Containing "
  QStringList columns;       // the list's column headings
  QString previewLabel;
  QString emptyPreview;  // shown when nothing is scheduled at all
  UserMessage noMatch;
  UserMessage deleteQuestion;
  // The reminder manager remembers (and shows) the query with its double
  // quotes already made two apostrophes.
  bool remembersSearchText = false;
  // Create marks the month view for drawing again before the new row's
  // window opens (the reminder manager); otherwise the new row's Save does.
  bool createMarksMonth = false;
  std::function<Result<std::vector<ListedItem>>(storage::Database&, const QString&)> find;
  std::function<QStringList(const ListedItem&)> cells;
  std::function<Result<QString>(storage::Database&, int)> details;
  std::function<Status(storage::Database&, int)> erase;
};

const ManagerKind& AlarmManagerKind();
const ManagerKind& ReminderManagerKind();

// A run of the preview to colour: where the query occurs.
using Highlight = TextSpan;

// The search parts are the search box, Search, All and Delete.
using ManagerListing = SearchListing<ListedItem>;

struct ManagerPreview {
  QString text;
  std::vector<Highlight> highlights;
};

class ScheduleManager {
 public:
  ScheduleManager(const ManagerKind& kind, storage::Database& db);

  const ManagerKind& kind() const { return kind_; }
  // The frame caption before the first filling.
  QString LoadCaption() const;

  // Fills for the query and remembers it; a query nothing matches is told
  // and the list filled with everything.
  Result<ManagerListing> Populate(const QString& query);
  // The remembered query, for refilling on activation.
  const QString& Query() const { return query_; }
  void Forget() { query_.clear(); }

  // The selected line's details with every occurrence of the query marked.
  Result<ManagerPreview> Preview(int id) const;

  // Deletes that row alone.
  Status Delete(int id);

 private:
  const ManagerKind& kind_;
  storage::Database& db_;
  QString query_;
};

}  // namespace brindale::alarms
