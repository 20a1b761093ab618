#pragma once
// The account file users/NAME/NAME.cli: five lines ended by CR LF (needs a
// password at login 1/0, password, last login, secret question, answer),
// every byte enciphered with RC4. It is deciphered and parsed in memory
// only: the plain text never reaches the disk.
#include <QByteArray>
#include <QString>

#include "core/util/result.h"

namespace brindale {

struct AccountFile {
  bool requiresPassword = false;
  QString password;
  QString lastLogin;  // shown as written
  QString question;
  QString answer;
};

enum AccountFileError { kAccountFileMissing = 1, kAccountFileDamaged = 2, kAccountFileUnwritable = 3 };

QByteArray FormatAccountFile(const AccountFile& account);
Result<AccountFile> ParseAccountFile(const QByteArray& plain);

Result<AccountFile> ReadAccountFile(const QString& path, const QByteArray& key);
Status WriteAccountFile(const QString& path, const AccountFile& account, const QByteArray& key);

}  // namespace brindale
