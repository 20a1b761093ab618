/*
 * Turns the accounts' verdicts into window messages for two checks: resetting a forgotten password
 * and opening the password book. ResetForgottenPassword decides from the error code whether the
 * window closes. UnlockPasswordBook checks the typed password against the stored verifier first
 * and asks the database for the book key only once that check passes.
 */
#include "core/login/password_checks.h"

#include "core/accounts/user_accounts.h"
#include "core/accounts/user_secrets.h"

namespace brindale::login {

using Icon = UserMessage::Icon;

ResetOutcome ResetForgottenPassword(UserAccounts& accounts, const QString& user, const QString& answer,
                                    const QString& newPassword, const QString& again) {
  const Status reset = accounts.ResetPassword(user, answer, newPassword, again);
  if (reset)
    return {{QStringLiteral("Your password has been changed.  Please log in with your new password."),
             Icon::Information,
             QStringLiteral("Password Unlocked..."),
             {},
             {}},
            true};
  const int code = reset.error().code;
  if (code == kUserAnswerWrong)
    return {{QStringLiteral("Incorrect answer..."), Icon::Critical, QStringLiteral("Incorrect..."), {}, {}}, true};
  // These refusals leave the window open for another try; any other code closes it with the
  // Critical icon.
  const bool stays = code == kUserMustWait || code == kUserNewPasswordEmpty || code == kUserNewPasswordMismatch ||
                     code == kUserTextTooLong || code == kUserTextInvalid;
  const Icon icon = code == kUserMustWait ? Icon::Warning : stays ? Icon::Information : Icon::Critical;
  return {MessageOfError(reset.error(), icon, kInvalidPasswordCaption), !stays};
}

UserMessage WrongBookPassword() {
  return {QStringLiteral("That is not the correct password."),
          Icon::Critical,
          QStringLiteral("Invalid Password..."),
          {},
          {}};
}

BookUnlock UnlockPasswordBook(const UserAccounts& accounts, const QString& user, storage::Database& db,
                              const QString& typed) {
  BookUnlock out;
  // Starts out refused, so each early return carries the wrong-password message unless a later
  // step replaces it.
  out.refusal = WrongBookPassword();
  // A settings record without a row, or without the column, opens nothing.
  auto stored = ReadStoredSecrets(db);
  if (!stored) return out;
  const SecretCheck check = accounts.CheckSecret(user, stored->password, typed);
  // A wait after wrong tries shows how long to wait instead of the plain refusal.
  if (check.result == SecretCheck::Result::MustWait) out.refusal = WaitMessage(check.waitSeconds);
  if (!check.right()) return out;
  auto key = UnlockBookKey(db, typed);
  if (!key) {
    out.refusal = MessageOfError(key.error(), Icon::Critical, QStringLiteral("Vaultrix"));
    return out;
  }
  out.key = *key;
  return out;
}

}  // namespace brindale::login
