#pragma once
// What the address book and the password book windows share: the sorted
// list of names with Add and Delete under it, the entry's name above its
// fields, the status line and Close, Cancel and Save. The rules are the
// book's (core/entrybook); a window of this kind lays out its own fields.
#include <functional>
#include <memory>

#include "app/base/skinned_window.h"
#include "core/entrybook/entry_book.h"

class QLabel;
class QListView;
class QVBoxLayout;

namespace brindale::storage {
class Database;
}

namespace brindale::app {

// Asks for a line of text; empty when cancelled (tests hand in their own).

class EntryBookWindow : public SkinnedWindow, protected entrybook::EntryBookView {
  Q_OBJECT

 public:
  // `wideWidth` is the window's width with an entry shown.
  EntryBookWindow(const WindowContext& context, storage::Database& db, const entrybook::EntryBookKind& kind,
                  const QString& listHeading, int wideWidth);
  ~EntryBookWindow() override;

  // Fills the list, showing `select` when the list has it.
  void Load(const QString& select = {});
  // The entry of that name, as a selection in the list would show it.
  void SelectEntry(const QString& name);
  entrybook::EntryBook& Book() { return *book_; }

 signals:
  // An entry was added, deleted or saved.
  void EntriesChanged();

 protected:
  // Where the fields go: under the name, above the status line.
  QVBoxLayout* FieldsArea() const { return fieldsArea_; }
  virtual void FillFields(const entrybook::EntryFields& fields) = 0;
  // The fields' edits go to the book.
  void Edited(const QString& column, const QVariant& value) { book_->Edit(column, value); }
  // Opens an address with the shell.
  void OpenAddress(const QString& target) const;

  void FrameCloseRequested() override;

  // EntryBookView
  UserMessage::Answer Ask(const UserMessage& message) override;
  QString AskForText(const QString& question, const QString& title) override;
  void ShowNames(const QStringList& names) override;
  void SelectName(int index) override;
  void ShowEntry(int index, const QString& name, const entrybook::EntryFields& fields) override;
  void ShowStatus(const QString& text) override;

 private:
  void BuildBody(const QString& listHeading);
  void CloseClicked();

  std::unique_ptr<entrybook::EntryBook> book_;
  int wideWidth_;
  QListView* names_ = nullptr;
  bool following_ = false;  // the list moves to the book's choice
  QWidget* entryPart_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLabel* status_ = nullptr;
  QVBoxLayout* fieldsArea_ = nullptr;
};

}  // namespace brindale::app
