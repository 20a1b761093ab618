#pragma once
// The sync settings window without widgets: the server, the user name on
// it, the calendar's address, whether and where the address book goes, what the boxes start with and what Save
// keeps. The password never reaches the database: a typed one goes to the
// desktop's keyring, and an empty box leaves the keyring's as it is.
#include <QString>

#include "core/util/result.h"
#include "core/util/save_outcome.h"
#include "core/util/user_message.h"

namespace brindale::platform {
class SecretStore;
}
namespace brindale::storage {
class Database;
}

namespace brindale::sync {

inline const QString kSyncSettingsTitle = QStringLiteral("Calendar Server Sync");

// The keyring's name for a user's password on the calendar server.
QString PasswordKey(const QString& user);
// Why no password can be kept or read: no keyring answers on this desktop.
QString NoKeyringText();

struct SyncField {
  static inline const QString Server{QStringLiteral("server")};
  static inline const QString UserName{QStringLiteral("userName")};
  static inline const QString Password{QStringLiteral("password")};
  static inline const QString Calendar{QStringLiteral("calendar")};
  static inline const QString AddressBook{QStringLiteral("addressBook")};
};

struct SyncSettingsForm {
  QString server;
  QString userName;
  QString password;       // typed; empty keeps the one in the keyring
  QString calendar{};     // the calendar's address; empty: found on the server
  bool contacts = false;  // the address book is synced too
  QString addressBook{};  // the address book's address; empty: found on the server
  bool operator==(const SyncSettingsForm&) const = default;
};

class SyncSettings {
 public:
  // `secrets` null: no keyring on this desktop.
  SyncSettings(storage::Database& db, platform::SecretStore* secrets, QString user);

  // The kept account (empty boxes when none is set up).
  Result<SyncSettingsForm> Load();
  // Refuses without a server address, a usable one or a user name, or when
  // a typed password cannot go to the keyring (then nothing is written).
  // Another server, user name or address starts the next sync afresh; so
  // does taking the address book out and in again.
  SaveOutcome Save(const SyncSettingsForm& form);
  // The password a sync uses: the typed one, else the keyring's.
  Result<QString> Password(const SyncSettingsForm& form);

 private:
  storage::Database& db_;
  platform::SecretStore* secrets_;
  QString user_;
};

// The message a finished sync is told with.
UserMessage SyncDoneMessage(const QString& text);

}  // namespace brindale::sync
