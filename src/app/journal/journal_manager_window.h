#pragma once
// The journal manager: every entry (or those a search finds), newest
// first, with the attachment and event pictures, and the selected entry's
// text with the search words in red.
#include "app/base/skinned_window.h"

class QLabel;
class QLineEdit;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::storage {
class Database;
}

namespace brindale::app {

class JournalManagerWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  JournalManagerWindow(const WindowContext& context, storage::Database& db);

  // Shows the window and fills it with the entries `query` finds (all for
  // an empty one).
  void PopulateJournals(const QString& query);
  const QString& HighlightText() const { return highlight_; }

 signals:
  void OpenRequested(int journalID);
  void CreateRequested();

 private:
  void BuildBody();
  void ShowPreview();

  storage::Database& db_;
  QString highlight_;
  QLineEdit* search_ = nullptr;
  moviebutton::MovieButton* searchButton_ = nullptr;
  moviebutton::MovieButton* allButton_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QTextEdit* preview_ = nullptr;
};

}  // namespace brindale::app
