#pragma once
// The journal manager: every entry (or those a search finds), newest
// first, with the attachment and event pictures, and the selected entry's
// text with the search words in red. An entry opens on a double click.
#include "app/base/search_list_window.h"

namespace brindale::app {

class JournalManagerWindow final : public SearchListWindow {
  Q_OBJECT

 public:
  JournalManagerWindow(const WindowContext& context, storage::Database& db);

  // Shows the window and fills it with the entries `query` finds (all for
  // an empty one).
  void PopulateJournals(const QString& query);
  // The search the list shows, as the entries store it.
  const QString& HighlightText() const { return Manager().Query(); }

 signals:
  void CreateRequested();

 protected:
  void CreateClicked() override { emit CreateRequested(); }
};

}  // namespace brindale::app
