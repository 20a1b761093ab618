/*
 * Builds the calendar server sync window: a form of text boxes and a contacts check box, loaded
 * from the sync settings on opening. Save checks and stores the form, with ApplySaveOutcome
 * pointing at the box of any field that fails. Sync Now saves first, keeping the typed password
 * aside because saving empties its box, then hands the database path and that password to a
 * background sync. While it runs the button is greyed; its Finished signal re-enables it, shows
 * the result in the status line and emits Synced.
 */
#include "app/sync/sync_settings_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/save_outcome_view.h"
#include "app/base/user_messages.h"
#include "core/storage/database.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr int kWindowWidth = 560;

// Shown word-wrapped at the top of the window.
const QString kIntro = QStringLiteral(
    "Brindale can keep your events and contacts the same here and on a calendar server (CalDAV, CardDAV), so your "
    "phone, laptop and web calendar show them too. The password is kept in your desktop's keyring, never in Brindale's files.");

}  // namespace

// The settings object reads and writes through the database and the secrets service for this user;
// the background sync is parented to the window, so it is deleted with it.
SyncSettingsWindow::SyncSettingsWindow(const WindowContext& context, storage::Database& db, const QString& user,
                                       QWidget* parent)
    : SkinnedWindow(context, parent),
      db_(db),
      settings_(db, context.services.secrets, user),
      running_(new sync::BackgroundSync(this)) {
  setObjectName(QStringLiteral("frmSync"));
  SetCaption(SuiteCaption(sync::kSyncSettingsTitle));
  KeepSize();
  // The boxes and status label must exist before the form or a load error is written into them.
  BuildBody();
  connect(running_, &sync::BackgroundSync::Finished, this, &SyncSettingsWindow::SyncFinished);
  auto form = settings_.Load();
  if (form)
    ShowForm(*form);
  else
    status_->setText(form.error().message);
  SizeToBody(kWindowWidth);
}

void SyncSettingsWindow::BuildBody() {
  // Each box is made on the Body with an object name and an example text shown while it is empty.
  auto box = [this](const QString& name, const QString& example) {
    auto* made = new QLineEdit(Body());
    made->setObjectName(name);
    made->setPlaceholderText(example);
    return made;
  };
  server_ = box(QStringLiteral("txtServer"), QStringLiteral("https://calendar.example.org"));
  userName_ = box(QStringLiteral("txtUserName"), {});
  password_ = box(QStringLiteral("txtPassword"), {});
  password_->setEchoMode(QLineEdit::Password);
  calendar_ = box(QStringLiteral("txtCalendar"), QStringLiteral("found on the server"));
  addressBook_ = box(QStringLiteral("txtAddressBook"), {});
  contacts_ = MakeCheckBox(*this, QStringLiteral("Sync my address book too"), QStringLiteral("chkContacts"));
  connect(contacts_, &QCheckBox::toggled, this, &SyncSettingsWindow::ShowAddressBookUsed);
  // Called once by hand because setChecked(false) on an unchecked box emits no toggled signal, so
  // the address book box would otherwise start enabled.
  ShowAddressBookUsed(false);
  // textChanged carries the new text, which ShowPasswordKept ignores, since it reads the box
  // itself.
  connect(userName_, &QLineEdit::textChanged, this, &SyncSettingsWindow::ShowPasswordKept);
  QLabel* intro = MakeLabel(*this, kIntro);
  intro->setWordWrap(true);
  status_ = MakeLabel(*this, {}, QStringLiteral("lblStatus"));
  status_->setWordWrap(true);
  // Selectable so an error message can be copied out of the status line.
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* grid = new QGridLayout;
  const std::pair<QString, QLineEdit*> rows[] = {{QStringLiteral("Server:"), server_},
                                                 {QStringLiteral("User Name:"), userName_},
                                                 {QStringLiteral("Password:"), password_},
                                                 {QStringLiteral("Calendar:"), calendar_}};
  int row = 0;
  // row counts up after each box, so after the four rows it is 4: the check box sits at row 4 and
  // the address book at row 5.
  for (const auto& [caption, edit] : rows) {
    grid->addWidget(MakeLabel(*this, caption), row, 0);
    grid->addWidget(edit, row++, 1);
  }
  grid->addWidget(contacts_, row++, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Address Book:")), row, 0);
  grid->addWidget(addressBook_, row, 1);
  // Only the box column takes extra width; captions keep their natural width.
  grid->setColumnStretch(1, 1);

  syncNow_ =
      MakeButton(QStringLiteral("Sync Now"), QStringLiteral("cmdSyncNow"), this, &SyncSettingsWindow::SyncNowClicked);
  const ButtonRow buttons =
      MakeButtonRow(*this, QStringLiteral("Save"), QStringLiteral("cmdSave"), this, &SyncSettingsWindow::SaveClicked);
  // Index 0 puts Sync Now at the left of the row that holds Save.
  buttons.row->insertWidget(0, syncNow_);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(intro);
  column->addLayout(grid);
  column->addWidget(status_);
  column->addLayout(buttons.row);
}

void SyncSettingsWindow::ShowForm(const sync::SyncSettingsForm& form) {
  server_->setText(form.server);
  userName_->setText(form.userName);
  // A saved password is never shown; an empty box keeps the keyring's password when a user name is
  // given.
  password_->clear();
  calendar_->setText(form.calendar);
  contacts_->setChecked(form.contacts);
  addressBook_->setText(form.addressBook);
  // Called directly because setText emits no textChanged when the user name is already the same,
  // for example an empty one.
  ShowPasswordKept();
}

// Greyed while the address book is not synced, without the greyed example
// (too faint to read on the greyed box).
void SyncSettingsWindow::ShowAddressBookUsed(bool used) {
  addressBook_->setEnabled(used);
  addressBook_->setPlaceholderText(used ? QStringLiteral("found on the server") : QString());
}

// With a user name, an empty password box keeps the password the keyring holds.
void SyncSettingsWindow::ShowPasswordKept() {
  // A user name of only spaces counts as none, so no keyring hint is shown.
  password_->setPlaceholderText(userName_->text().trimmed().isEmpty() ? QString()
                                                                      : QStringLiteral("as kept in your keyring"));
}

sync::SyncSettingsForm SyncSettingsWindow::Form() const {
  // Values are given in the form's field order; the password is whatever is typed, empty meaning
  // keep the kept one.
  return {server_->text(),   userName_->text(),      password_->text(),
          calendar_->text(), contacts_->isChecked(), addressBook_->text()};
}

// Maps each field key to its box; the check box has no entry.
QMap<QString, QWidget*> SyncSettingsWindow::Boxes() const {
  return {{sync::SyncField::Server, server_},
          {sync::SyncField::UserName, userName_},
          {sync::SyncField::Password, password_},
          {sync::SyncField::Calendar, calendar_},
          {sync::SyncField::AddressBook, addressBook_}};
}

void SyncSettingsWindow::SaveClicked() { ApplySaveOutcome(*this, settings_.Save(Form()), Boxes()); }

void SyncSettingsWindow::SyncNowClicked() {
  // A second click while a sync runs does nothing.
  if (running_->running()) return;
  const sync::SyncSettingsForm form = Form();
  // The password as typed: once saved, its box is empty.
  auto password = settings_.Password(form);
  // A failed save stops here, with the window left open.
  if (!ApplySaveOutcome(*this, settings_.Save(form), Boxes(), AfterSave::StayOpen)) return;
  if (!password) {
    TellError(*this, password.error(), UserMessage::Icon::Warning);
    return;
  }
  // Greyed until SyncFinished turns it back on.
  syncNow_->setEnabled(false);
  status_->setText(QStringLiteral("Syncing with %1...").arg(server_->text()));
  // Only the database path and the password are handed over; the sync opens the database on its
  // own thread.
  running_->Start(db_.path(), *password);
}

void SyncSettingsWindow::SyncFinished(const sync::SyncRunResult& result) {
  syncNow_->setEnabled(true);
  status_->setText(result.text);
  // Emitted after failed runs too, since a run that stopped part-way may still have changed
  // events.
  emit Synced();
  // A failed run is also shown in a warning box, with the result text and the sync window's title.
  if (!result.ok) TellError(*this, MakeError(1, result.text, sync::kSyncSettingsTitle), UserMessage::Icon::Warning);
}

}  // namespace brindale::app
