#include "core/accounts/user_secrets.h"

#include <QThread>
#include <utility>
#include <vector>

#include "core/passbook/password_book.h"
#include "core/secrets/verifier.h"
#include "core/storage/database.h"
#include "core/storage/schema.h"

namespace brindale {
namespace {
namespace us = storage::user_settings;
using secrets::IsVerifier;

QString Col(const char* name) { return storage::SchemaName(name); }

Error OutOfMemory() {
  return MakeError(kSecretsOutOfMemory, QStringLiteral("There is not enough memory to protect the password."));
}

Error KeyDamaged() {
  return MakeError(kBookKeyDamaged,
                   QStringLiteral("The key of the password book is damaged; the book cannot be opened."));
}

// One settings record per database: the values go to every row there is.
Status WriteSettings(storage::Database& db, const std::vector<std::pair<const char*, QString>>& values) {
  if (values.empty()) return Status::Ok();
  QStringList sets;
  QVariantList params;
  for (const auto& [column, value] : values) {
    sets << QStringLiteral("\"%1\" = ?").arg(Col(column));
    params << value;
  }
  return db.Execute(QStringLiteral("UPDATE \"%1\" SET %2").arg(Col(us::kTable), sets.join(QStringLiteral(", "))),
                    params);
}

bool IsClear(const QString& stored) { return !stored.isEmpty() && !IsVerifier(stored); }

Status SealAndScrub(storage::Database& db, const secrets::BookKey& key, bool scrub) {
  auto sealed = passbook::SealClearEntries(db, key);
  if (!sealed) return sealed.error();
  // Replaced values were zeroed as they went (secure_delete); the rebuild
  // also clears what an older program left in free pages and the log. It
  // cannot run while another statement on the connection is unfinished;
  // the next conversion or opening tries again.
  if (scrub || *sealed > 0) {
    [[maybe_unused]] const Status scrubbed = ScrubDatabase(db);
  }
  return Status::Ok();
}

}  // namespace

Status EnsureSecretColumns(storage::Database& db) {
  auto columns = db.Columns(Col(us::kTable));
  if (!columns) return columns.error();
  for (const char* column : {us::kPasswordKey, us::kAnswerKey}) {
    if (columns->contains(Col(column), Qt::CaseInsensitive)) continue;
    if (Status s =
            db.Execute(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN \"%2\" TEXT").arg(Col(us::kTable), Col(column)));
        !s)
      return s;
  }
  return Status::Ok();
}

Result<StoredSecrets> ReadStoredSecrets(storage::Database& db) {
  if (Status s = EnsureSecretColumns(db); !s) return s.error();
  auto rows = db.Query(
      QStringLiteral("SELECT \"%1\", \"%2\", \"%3\", \"%4\" FROM \"%5\" LIMIT 1")
          .arg(Col(us::kPassword), Col(us::kAnswer), Col(us::kPasswordKey), Col(us::kAnswerKey), Col(us::kTable)));
  if (!rows) return rows.error();
  if (rows->IsEmpty()) return MakeError(kSecretsUnreadable, QStringLiteral("The user's settings record is missing."));
  rows->MoveFirst();
  return StoredSecrets{rows->Field(0).toString(), rows->Field(1).toString(), rows->Field(2).toString(),
                       rows->Field(3).toString()};
}

Result<NewSecrets> MakeNewSecrets(const QString& password, const QString& answer) {
  const secrets::BookKey key = secrets::BookKey::Random();
  NewSecrets made{secrets::MakeVerifier(password), secrets::MakeVerifier(answer), secrets::WrapBookKey(key, password),
                  secrets::WrapBookKey(key, answer)};
  if (made.passwordVerifier.isEmpty() || made.answerVerifier.isEmpty() || made.passwordKey.isEmpty() ||
      made.answerKey.isEmpty())
    return OutOfMemory();
  return made;
}

Result<bool> ConvertClearSecrets(storage::Database& db, AccountFile& account) {
  auto stored = ReadStoredSecrets(db);
  if (!stored) return stored.error();
  // The book is opened with the database's password and reached from the
  // account file's answer: each key is wrapped under the secret its check uses.
  const QString clearPassword = IsClear(stored->password)   ? stored->password
                                : IsClear(account.password) ? account.password
                                                            : QString();
  const QString clearAnswer = IsClear(account.answer)   ? account.answer
                              : IsClear(stored->answer) ? stored->answer
                                                        : QString();
  bool accountChanged = false;
  for (QString* text : {&account.password, &account.answer}) {
    if (!IsClear(*text)) continue;
    *text = secrets::MakeVerifier(*text);
    if (text->isEmpty()) return OutOfMemory();
    accountChanged = true;
  }
  std::vector<std::pair<const char*, QString>> changes;
  for (const auto& [column, value] :
       {std::pair{us::kPassword, stored->password}, std::pair{us::kAnswer, stored->answer}}) {
    if (!IsClear(value)) continue;
    const QString verifier = secrets::MakeVerifier(value);
    if (verifier.isEmpty()) return OutOfMemory();
    changes.emplace_back(column, verifier);
  }
  std::optional<secrets::BookKey> key;
  if (stored->passwordKey.isEmpty() && !clearPassword.isEmpty() && !clearAnswer.isEmpty()) {
    key = secrets::BookKey::Random();
    const QString byPassword = secrets::WrapBookKey(*key, clearPassword);
    const QString byAnswer = secrets::WrapBookKey(*key, clearAnswer);
    if (byPassword.isEmpty() || byAnswer.isEmpty()) return OutOfMemory();
    changes.emplace_back(us::kPasswordKey, byPassword);
    changes.emplace_back(us::kAnswerKey, byAnswer);
  }
  if (changes.empty()) return accountChanged;
  if (Status s = WriteSettings(db, changes); !s) return s.error();
  if (key) {
    if (Status s = SealAndScrub(db, *key, true); !s) return s.error();
  } else {
    [[maybe_unused]] const Status scrubbed = ScrubDatabase(db);
  }
  return accountChanged;
}

Result<secrets::BookKey> UnlockBookKey(storage::Database& db, const QString& password) {
  auto stored = ReadStoredSecrets(db);
  if (!stored) return stored.error();
  if (!stored->passwordKey.isEmpty()) {
    auto key = secrets::UnwrapBookKey(stored->passwordKey, password);
    if (!key) return KeyDamaged();
    if (Status s = SealAndScrub(db, *key, false); !s) return s.error();
    return *key;
  }
  // A database that never had a key (its answer was already a verifier
  // when it was converted): the key is wrapped under what is known.
  const secrets::BookKey key = secrets::BookKey::Random();
  std::vector<std::pair<const char*, QString>> changes{{us::kPasswordKey, secrets::WrapBookKey(key, password)}};
  if (IsClear(stored->answer)) changes.emplace_back(us::kAnswerKey, secrets::WrapBookKey(key, stored->answer));
  for (const auto& change : changes)
    if (change.second.isEmpty()) return OutOfMemory();
  if (Status s = WriteSettings(db, changes); !s) return s.error();
  if (Status s = SealAndScrub(db, key, false); !s) return s.error();
  return key;
}

Result<QString> ResetPassword(storage::Database& db, const QString& answer, const QString& newPassword) {
  auto stored = ReadStoredSecrets(db);
  if (!stored) return stored.error();
  std::optional<secrets::BookKey> key;
  if (!stored->answerKey.isEmpty()) {
    key = secrets::UnwrapBookKey(stored->answerKey, answer);
    if (!key) return KeyDamaged();
  } else if (!stored->passwordKey.isEmpty()) {
    // Only the password reaches this book: a new key would lose its entries.
    return KeyDamaged();
  } else {
    key = secrets::BookKey::Random();
  }
  const QString verifier = secrets::MakeVerifier(newPassword);
  const QString byPassword = secrets::WrapBookKey(*key, newPassword);
  const QString byAnswer = stored->answerKey.isEmpty() ? secrets::WrapBookKey(*key, answer) : stored->answerKey;
  QString answerVerifier = stored->answer;
  if (!IsVerifier(answerVerifier)) answerVerifier = secrets::MakeVerifier(answer);
  if (verifier.isEmpty() || byPassword.isEmpty() || byAnswer.isEmpty() || answerVerifier.isEmpty())
    return OutOfMemory();
  if (Status s = WriteSettings(db, {{us::kPassword, verifier},
                                    {us::kAnswer, answerVerifier},
                                    {us::kPasswordKey, byPassword},
                                    {us::kAnswerKey, byAnswer}});
      !s)
    return s.error();
  if (Status s = SealAndScrub(db, *key, true); !s) return s.error();
  return verifier;
}

Status ScrubDatabase(storage::Database& db) {
  // Deleted and replaced cells are zeroed as they go (secure_delete, set on
  // every connection); VACUUM rebuilds the file without free pages, and the
  // log is folded back and emptied. Another process reading the file (the
  // alarm clock) may hold the log for a moment.
  if (Status s = db.ExecuteScript(QStringLiteral("VACUUM;")); !s) return s;
  for (int attempt = 0; attempt < 20; ++attempt) {
    auto done = db.Query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    if (done && !done->IsEmpty() && (done->MoveFirst(), done->Field(0).toInt() == 0)) return Status::Ok();
    QThread::msleep(50);
  }
  return Status::Ok();
}

}  // namespace brindale
