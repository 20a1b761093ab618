#pragma once
// What a user database keeps of the login secrets: verifiers of the
// password and the secret answer in tblUserSettings, and the password
// book's key wrapped under each. Older databases hold the password and the
// answer in the clear and no key; they are converted at the first login
// that can, and the clear text is scrubbed from the file, its free pages
// and its write-ahead log.
#include <QString>

#include "core/accounts/account_file.h"
#include "core/secrets/book_key.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale {

struct StoredSecrets {
  QString password;     // verifier, or clear text of the older program
  QString answer;       // likewise
  QString passwordKey;  // the book key wrapped under the password; empty: none yet
  QString answerKey;    // the book key wrapped under the answer
};

enum UserSecretsError { kSecretsUnreadable = 40, kBookKeyDamaged, kSecretsOutOfMemory };

// Adds the key columns to a database made before they existed.
Status EnsureSecretColumns(storage::Database& db);
Result<StoredSecrets> ReadStoredSecrets(storage::Database& db);

// A new user's secrets: both verifiers (made once, also for the account
// file) and a fresh book key wrapped under both secrets.
struct NewSecrets {
  QString passwordVerifier;
  QString answerVerifier;
  QString passwordKey;
  QString answerKey;
};
Result<NewSecrets> MakeNewSecrets(const QString& password, const QString& answer);

// Turns the clear text the account file and the database still hold into
// verifiers, makes the book key when there is none and both secrets are
// known in the clear, and seals the book's clear entries under it. Changes
// `account` in place; true when it changed and must be written back.
Result<bool> ConvertClearSecrets(storage::Database& db, AccountFile& account);

// The book key for the password the user gave (already checked). A
// database without a key gets one. Entries still in the clear are sealed.
Result<secrets::BookKey> UnlockBookKey(storage::Database& db, const QString& password);

// After the right secret answer: the new password's verifier (returned for
// the account file) and the book key wrapped under it. Nothing is lost.
Result<QString> ResetPassword(storage::Database& db, const QString& answer, const QString& newPassword);

// Rewrites the file so nothing deleted or replaced stays in it, its free
// pages or its write-ahead log.
Status ScrubDatabase(storage::Database& db);

}  // namespace brindale
