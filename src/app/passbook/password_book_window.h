#pragma once
// Vaultrix, the password book: named log-in details with user name,
// password (readable, as the user keeps them to read), web address and
// notes. Opened only once the user's password was given again.
#include "app/entrybook/entry_book_window.h"
#include "core/secrets/book_key.h"

class QLineEdit;
class QPlainTextEdit;

namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::storage {
class Database;
}

namespace brindale::app {

inline const QString kPasswordBookTitle = QStringLiteral("Vaultrix");

class PasswordBookWindow final : public EntryBookWindow {
  Q_OBJECT

 public:
  // `key` opens and seals the entries' secrets.
  PasswordBookWindow(const WindowContext& context, storage::Database& db, const secrets::BookKey& key);

 protected:
  void FillFields(const entrybook::EntryFields& fields) override;

 private:
  QLineEdit* Field(const QString& column, const char* objectName);
  void UrlEdited(const QString& url);

  QLineEdit* userName_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* url_ = nullptr;
  moviebutton::MovieButton* open_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
};

}  // namespace brindale::app
