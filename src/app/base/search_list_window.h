#pragma once
// The search-list window of the alarm, reminder and journal managers: a
// search box with Search and All, the list in core's model, the preview of
// the selected row with the query in red, Create, and Delete (button or
// key) where the list deletes rows. What it shows and does is
// ListManager's; a manager of each kind adds its look and its Create.
#include <QSize>
#include <functional>

#include "app/base/skinned_window.h"
#include "core/util/list_manager.h"

class QTextEdit;
class QLineEdit;
class QTreeView;

namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

struct SearchListLook {
  const char* list;      // the list's object name
  const char* preview;   // the preview's object name
  const char* listName;  // what a screen reader calls the list: "Alarms"
  QSize listSize;
  int previewHeight = 0;
  // Sets the columns' widths once: measuring thousands of rows at every
  // filling would cost more than filling them.
  std::function<void(QTreeView&)> shapeColumns;
};

class SearchListWindow : public SkinnedWindow {
  Q_OBJECT

 public:
  SearchListWindow(const WindowContext& context, storage::Database& db, const ListKind& kind,
                   const SearchListLook& look);

  // Fills the list for the query (every row for an empty one).
  void Populate(const QString& query);
  const ListManager& Manager() const { return manager_; }

 signals:
  // The month view is to be drawn again: Delete was clicked on a row, a
  // row was deleted by the Delete key, or Create made (or may make) a row.
  void ListChanged();
  // A row was double-clicked (or Enter pressed on it).
  void RowActivated(int id);

 protected:
  virtual void CreateClicked() = 0;
  ListManager& manager() { return manager_; }
  bool Populating() const { return populating_; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBody(const SearchListLook& look);
  void ShowListing(ListShown listing);
  void ShowPreview();
  std::optional<int> CurrentId() const;
  enum class DeletedBy { Button, Key };
  void DeleteSelected(DeletedBy by);

  ListManager manager_;
  bool populating_ = false;
  QLineEdit* search_ = nullptr;
  moviebutton::MovieButton* searchButton_ = nullptr;
  moviebutton::MovieButton* all_ = nullptr;
  moviebutton::MovieButton* delete_ = nullptr;
  QTreeView* list_ = nullptr;
  QTextEdit* preview_ = nullptr;
};

}  // namespace brindale::app
