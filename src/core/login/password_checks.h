#pragma once
// The two password checks after login: the secret question's answer on the
// forgotten-password window, which lets the user choose a new password, and
// the password that opens the password book and gives its key.
#include <QString>
#include <optional>

#include "core/secrets/book_key.h"
#include "core/util/user_message.h"

namespace brindale {
class UserAccounts;
namespace storage {
class Database;
}

namespace login {

inline const QString kInvalidPasswordCaption = QStringLiteral("Invalid Password!");
inline const QString kEnterPasswordCaption = QStringLiteral("Enter Password");

struct ResetOutcome {
  UserMessage message;
  bool closesWindow = true;  // false: the window stays for another try
};

// The right answer (exact, letter case too) sets the new password, given
// twice; "Incorrect answer..." for any other. The window closes after
// either, and stays open when the new password is refused or the user must
// wait after wrong tries.
ResetOutcome ResetForgottenPassword(UserAccounts& accounts, const QString& user, const QString& answer,
                                    const QString& newPassword, const QString& again);

struct BookUnlock {
  std::optional<secrets::BookKey> key;  // the book's key: the password was right
  UserMessage refusal;                  // otherwise
};

// "That is not the correct password."
UserMessage WrongBookPassword();

// The password `user` typed on the password-book prompt, checked against
// the settings record's `Password` column of the open database.
BookUnlock UnlockPasswordBook(const UserAccounts& accounts, const QString& user, storage::Database& db,
                              const QString& typed);

}  // namespace login
}  // namespace brindale
