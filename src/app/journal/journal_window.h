#pragma once
// A journal entry's editor: the day, the subject, the text and the
// attached files. Every request makes an editor of its own, so several
// entries can be open at once.
#include <QDate>
#include <functional>

#include "app/base/skinned_window.h"
#include "core/journal/attachment_list.h"
#include "core/journal/journal_entry.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QModelIndex;
class QTreeView;

namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::storage {
class Database;
}

namespace brindale::app {

inline const QString kJournalEntryTitle = QStringLiteral("Journal Entry");

class JournalWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  JournalWindow(const WindowContext& context, storage::Database& db);

  // The entry of that day and event, or a new one; shows the window.
  Status CreateNew(QDate forDate, int forEvent, const QString& description);
  // Loads a stored entry; shows the window.
  Status OpenByID(int journalID);

  int JournalID() const { return entry_.journalID; }

 signals:
  void EntrySaved();
  void EntryDeleted();
  void ManagerRequested();

 private:
  void BuildBody();
  void ShowEntry();
  void AddClicked();
  void DelClicked();
  void OpenAttachment(const QModelIndex& index);
  void SaveClicked();
  void DeleteClicked();

  storage::Database& db_;
  journal::JournalEntry entry_;
  journal::AttachmentList attachmentList_;
  QLabel* date_ = nullptr;
  QLineEdit* subject_ = nullptr;
  QPlainTextEdit* body_ = nullptr;
  QTreeView* attachments_ = nullptr;
  moviebutton::MovieButton* del_ = nullptr;
};

}  // namespace brindale::app
