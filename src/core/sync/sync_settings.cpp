/*
 * Backs the sync settings window. Load fills the form from the stored calendar account and, when
 * contacts are synced, the contacts account. Save checks the typed values, puts a typed password
 * into the keyring, and then writes both accounts in one transaction. Password gives the password
 * a sync will use. Each refusal goes through Refused with a warning and the field to point at,
 * while outcome.texts carries the trimmed values back to the boxes. The keyring is written before
 * the database is touched, so a refused password leaves the stored accounts as they were.
 */
#include "core/sync/sync_settings.h"

#include <QUrl>

#include "core/storage/database.h"
#include "core/sync/calendar_sync.h"
#include "core/sync/contact_sync.h"
#include "core/sync/dav_client.h"
#include "platform/secret_store.h"

namespace brindale::sync {
namespace {

// Every warning of the settings window shares this title, the warning icon and a lone OK button.
UserMessage Warning(const QString& text) {
  return {text, UserMessage::Icon::Warning, kSyncSettingsTitle, UserMessage::Buttons::Ok, {}};
}

}  // namespace

// The key follows the Brindale user given to the constructor, not the user name typed for the
// server: user "ann" gives "calendar-sync/ann".
QString PasswordKey(const QString& user) { return QStringLiteral("calendar-sync/%1").arg(user); }

QString NoKeyringText() {
  return QStringLiteral(
      "No secret service (GNOME Keyring, KWallet) answers on this desktop, so the password of the calendar server "
      "cannot be kept there. Start the desktop's keyring and try again.");
}

SyncSettings::SyncSettings(storage::Database& db, platform::SecretStore* secrets, QString user)
    : db_(db), secrets_(secrets), user_(std::move(user)) {}

Result<SyncSettingsForm> SyncSettings::Load() {
  SyncSettingsForm form;
  // A database that has no account table yet has no account, so the form starts with empty boxes
  // rather than failing.
  if (!db_.HasTable(QLatin1String(kAccountTable))) return form;
  auto account = ReadAccount(db_, kCalendarKind);
  if (!account) return account.error();
  form.server = account->server;
  form.userName = account->userName;
  form.calendar = account->collection;
  form.contacts = SyncsContacts(db_);
  // The address book's address is read only when contacts are synced; otherwise it stays empty in
  // the form.
  if (form.contacts) {
    auto book = ReadAccount(db_, kContactsKind);
    if (!book) return book.error();
    form.addressBook = book->collection;
  }
  return form;
}

SaveOutcome SyncSettings::Save(const SyncSettingsForm& form) {
  SaveOutcome outcome;
  const QString server = form.server.trimmed();
  const QString userName = form.userName.trimmed();
  const QString calendar = form.calendar.trimmed();
  // With contacts off, the address book box is taken as empty, so leftover text in it is neither
  // checked nor stored.
  const QString addressBook = form.contacts ? form.addressBook.trimmed() : QString();
  outcome.texts = {{SyncField::Server, server},
                   {SyncField::UserName, userName},
                   {SyncField::Calendar, calendar},
                   {SyncField::AddressBook, addressBook}};
  if (server.isEmpty())
    return Refused(outcome, Warning(QStringLiteral("Enter the address of your calendar server.")), SyncField::Server);
  QString address = server.contains(QStringLiteral("://")) ? server : QStringLiteral("https://") + server;
  if (Status s = CheckServerAddress(QUrl(address)); !s)
    return Refused(outcome, Warning(s.error().message), SyncField::Server, true);
  // The calendar and address book addresses may be relative: each is resolved against the server
  // address before it is checked. An empty one is skipped and left for discovery.
  for (const auto& [field, text] : {std::pair{SyncField::Calendar, calendar}, {SyncField::AddressBook, addressBook}})
    if (!text.isEmpty())
      if (Status s = CheckServerAddress(QUrl(address).resolved(QUrl(text))); !s)
        return Refused(outcome, Warning(s.error().message), field, true);
  if (userName.isEmpty())
    return Refused(outcome, Warning(QStringLiteral("Enter your user name on the calendar server.")),
                   SyncField::UserName);
  // The password first: a keyring that cannot keep it leaves everything as it was.
  if (!form.password.isEmpty()) {
    // Without a keyring a typed password has nowhere to go, so Save refuses before anything is
    // written.
    if (!secrets_) return Refused(outcome, Warning(NoKeyringText()), SyncField::Password);
    const platform::SecretOutcome kept = secrets_->Write(PasswordKey(user_), form.password);
    // noService tells a missing keyring apart from one that answered but refused; only the second
    // shows the keyring's own reason.
    if (!kept.done)
      return Refused(
          outcome,
          Warning(kept.noService
                      ? NoKeyringText()
                      : QStringLiteral("The desktop's keyring could not keep the password: %1").arg(kept.reason)),
          SyncField::Password);
  }
  // From here on, the returned texts leave the password box empty, whether or not a password was
  // typed.
  outcome.texts.insert(SyncField::Password, QString());
  // All account writes below share this transaction, and it is committed only at the end; every
  // refusal before that returns without reaching Commit.
  storage::Transaction tx(db_);
  // Saved as typed: the window's sync looks for a calendar that is not there anew.
  auto account = PrepareAccount(db_, {server, userName, calendar});
  if (!account) return Refused(outcome, Warning(account.error().message));
  if (Status s = StoreAccount(db_, kCalendarKind, *account); !s) return Refused(outcome, Warning(s.error().message));
  if (form.contacts) {
    auto book = PrepareAccount(db_, {server, userName, addressBook}, kContactsKind);
    if (!book) return Refused(outcome, Warning(book.error().message));
    if (Status s = StoreAccount(db_, kContactsKind, *book); !s) return Refused(outcome, Warning(s.error().message));
  } else if (Status s = RemoveAccount(db_, kContactsKind); !s) {
    return Refused(outcome, Warning(s.error().message));
  }
  if (Status s = tx.Commit(); !s) return Refused(outcome, Warning(s.error().message));
  return outcome;
}

// A typed password wins even when there is no keyring, so a sync can run with the password only in
// the box.
Result<QString> SyncSettings::Password(const SyncSettingsForm& form) {
  if (!form.password.isEmpty()) return form.password;
  if (!secrets_) return MakeError(1, NoKeyringText(), kSyncSettingsTitle);
  const platform::SecretOutcome read = secrets_->Read(PasswordKey(user_));
  if (read.done) return read.secret;
  // A missing service gets the no-keyring text; any other failed read is reported as no stored
  // password for this user.
  if (read.noService) return MakeError(1, NoKeyringText(), kSyncSettingsTitle);
  return MakeError(1,
                   QStringLiteral("The desktop's keyring holds no password of the calendar server for %1: type it in "
                                  "the Password box.")
                       .arg(user_),
                   kSyncSettingsTitle);
}

// It uses the same title as the warnings, with the information icon instead.
UserMessage SyncDoneMessage(const QString& text) {
  return {text, UserMessage::Icon::Information, kSyncSettingsTitle, UserMessage::Buttons::Ok, {}};
}

}  // namespace brindale::sync
