#pragma once
// A book of named entries without widgets: the address book and the
// password book. The sorted list of names, the entry shown, edits that only
// mark it changed, and the questions before its changes could be lost (on
// showing another entry, adding one, closing), Save, Cancel (revert), Add
// and Delete. Every name reaches SQL as a bound value.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "core/util/result.h"
#include "core/util/text_rows.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::entrybook {

// Column name -> value as the window shows it.
using EntryFields = QVariantMap;

inline constexpr int kNoEntry = -5;

// What sets one book apart from the other.
struct EntryBookKind {
  QString table;
  QString keyColumn;
  QStringList columns;  // read and written besides the name
  // Columns whose boxes take several lines; text of the others is saved as
  // one line, without the control characters a paste may bring.
  QStringList multiLineColumns;
  int nameLength = 35;
  bool quotesInName = false;  // a typed double quote becomes two single quotes
  QString nameQuestion;
  QString nameTitle;
  UserMessage nameTaken;
  UserMessage deleteQuestion;
  UserMessage discardQuestion;
  QString revertedStatus;  // shown after Cancel; empty: none
  // After "No" to the save question the entry stays marked changed.
  bool noKeepsChanges = false;
  // Stored value -> shown value and back, per column; plain text when unset.
  std::function<QVariant(const QString& column, const QVariant& stored)> shown;
  std::function<QVariant(const QString& column, const QVariant& shown)> stored;
};

class EntryBookView {
 public:
  virtual ~EntryBookView() = default;
  virtual UserMessage::Answer Ask(const UserMessage& message) = 0;
  // The typed text, or empty text when cancelled.
  virtual QString AskForText(const QString& question, const QString& title) = 0;
  // The list anew; an empty list leaves only the list and its buttons.
  virtual void ShowNames(const QStringList& names) = 0;
  // The list's selection (-1: none), without showing an entry.
  virtual void SelectName(int index) = 0;
  // The entry at `index` of the list; edits the fields make while they are
  // filled are not taken as changes.
  virtual void ShowEntry(int index, const QString& name, const EntryFields& fields) = 0;
  virtual void ShowStatus(const QString& text) = 0;
};

inline const QString kNoChanges = QStringLiteral("No Changes...");
inline const QString kEntrySaved = QStringLiteral("Entry Saved...");

UserMessage SaveEntryQuestion();

class EntryBook {
 public:
  EntryBook(storage::Database& db, EntryBookKind kind, EntryBookView& view);

  // Fills the list and shows `select` (exact spelling), or the first entry
  // when none is named.
  Status Load(const QString& select = {});
  // The list's selection moved to `index`.
  void Select(int index);
  // An edit in the shown entry (ignored while it is being filled).
  void Edit(const QString& column, const QVariant& value);
  void Save();
  void Revert();
  void Add();
  void Delete();
  // Before the window closes: false keeps it open.
  bool Leave();

  bool dirty() const { return dirty_; }
  int currentIndex() const { return current_; }
  const QStringList& names() const { return names_; }
  // The list the window shows: the names, in order.
  TextRows& nameRows() { return nameRows_; }
  const EntryFields& fields() const { return fields_; }
  QString CurrentName() const;

  // Runs after every add, delete and save.
  void OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  Result<EntryFields> Read(const QString& name) const;
  void Show(int index);
  bool Write();
  bool Failed(const Status& status);
  bool NameTaken(const QString& name) const;
  void Changed();

  storage::Database& db_;
  EntryBookKind kind_;
  EntryBookView& view_;
  QStringList names_;
  TextRows nameRows_;
  EntryFields fields_;
  int current_ = kNoEntry;
  bool dirty_ = false;
  bool loading_ = false;
  std::function<void()> changed_;
};

// Every entry of a book, sorted by name, each with its name under the key
// column (for lists and exports).
Result<std::vector<EntryFields>> ReadAllEntries(storage::Database& db, const EntryBookKind& kind);

// An address to open: "http://" in front unless it begins with "http".
QString WebAddressToOpen(const QString& url);

}  // namespace brindale::entrybook
