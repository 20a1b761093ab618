#include "core/accounts/account_file.h"

#include <QFile>
#include <QList>

#include "core/accounts/rc4.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {
// Account files are written in the Windows code page of the original
// program; Latin-1 keeps every byte of such a file and of ours.
QByteArray ToFileText(const QString& s) { return s.toLatin1(); }
QString FromFileText(const QByteArray& b) { return QString::fromLatin1(b); }
}  // namespace

QByteArray FormatAccountFile(const AccountFile& a) {
  QByteArray out;
  for (const QString& line : {QString(a.requiresPassword ? QStringLiteral("1") : QStringLiteral("0")), a.password,
                              a.lastLogin, a.question, a.answer})
    out += ToFileText(line) + "\r\n";
  return out;
}

Result<AccountFile> ParseAccountFile(const QByteArray& plain) {
  QList<QByteArray> lines = plain.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  // Five lines; the last may lack its line end.
  if (lines.size() < 5) return MakeError(kAccountFileDamaged, QStringLiteral("The account file is damaged."));
  bool numeric = false;
  const double flag = FromFileText(lines[0]).trimmed().toDouble(&numeric);
  if (!numeric) return MakeError(kAccountFileDamaged, QStringLiteral("The account file is damaged."));
  AccountFile a;
  a.requiresPassword = flag == 1.0;
  a.password = FromFileText(lines[1]);
  a.lastLogin = FromFileText(lines[2]);
  a.question = FromFileText(lines[3]);
  a.answer = FromFileText(lines[4]);
  return a;
}

Result<AccountFile> ReadAccountFile(const QString& path, const QByteArray& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return MakeError(kAccountFileMissing, QStringLiteral("The account file of this user cannot be read."));
  return ParseAccountFile(Rc4(file.readAll(), key));
}

Status WriteAccountFile(const QString& path, const AccountFile& account, const QByteArray& key) {
  if (!WriteFileAtomically(path, Rc4(FormatAccountFile(account), key)))
    return MakeError(kAccountFileUnwritable, QStringLiteral("The account file of this user cannot be written."));
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  return Status::Ok();
}

}  // namespace brindale
