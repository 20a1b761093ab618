/*
 * Declares the address book window, which puts its tabbed fields into EntryBookWindow's entry part
 * and fills them through its FillFields override. The birthday popup can be reached from outside
 * through DatePicker.
 */
#pragma once
// The address book: contacts by nick name with their names, birthday,
// e-mail addresses and web address ("General"), home and office addresses
// and notes, each on a page of its own.
#include "app/entrybook/entry_book_window.h"
#include "core/contacts/address_book.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace brindale::datewheel {
class DatePopup;
}

namespace brindale::storage {
class Database;
}

namespace brindale::app {

// Passed through SuiteCaption to make the window's caption.
inline const QString kAddressBookTitle = QStringLiteral("Address Book");

class AddressBookWindow final : public EntryBookWindow {
  Q_OBJECT

 public:
  AddressBookWindow(const WindowContext& context, storage::Database& db);

  datewheel::DatePopup* DatePicker() const { return picker_; }

 protected:
  void FillFields(const entrybook::EntryFields& fields) override;

 private:
  QWidget* BuildGeneralPage();
  QWidget* BuildEmailPart();
  QWidget* BuildAddressPage(const QString& objectName, const QStringList& columns, const QStringList& captions);
  QGroupBox* Group(const QString& title) const;
  QLineEdit* TextField(const QString& column, const QString& objectName);
  void ShowPicker();
  void BirthdayPicked();
  void AddEmail();
  void DeleteEmail();
  void ComposeMessage();
  void EmailsEdited();
  void UrlEdited(const QString& url);

  QTabWidget* tabs_ = nullptr;
  QLabel* birthday_ = nullptr;
  QPushButton* setBirthday_ = nullptr;
  QCheckBox* showBirthday_ = nullptr;
  // The shown entry's e-mail addresses; emailList_ displays its rows and its pick.
  contacts::EmailList emails_;
  QListView* emailList_ = nullptr;
  QLineEdit* url_ = nullptr;
  QPushButton* openUrl_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  datewheel::DatePopup* picker_ = nullptr;
  // Every line edit TextField made, with its column, in the order made; FillFields walks it.
  std::vector<std::pair<QString, QLineEdit*>> textFields_;
};

}  // namespace brindale::app
