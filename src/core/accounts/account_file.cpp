#include "core/accounts/account_file.h"

#include <QFile>
#include <QList>
#include <QStringDecoder>
#include <algorithm>

#include "core/accounts/rc4.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {
// Account files were written in the Windows code page of the original
// program, and text Latin-1 holds is still written that way, byte for byte.
// Other text goes in UTF-8 rather than losing characters. A line is read as
// UTF-8 only when it is valid UTF-8 holding a character beyond Latin-1:
// every line written in UTF-8 is, and a Latin-1 line would have to be an
// unlikely run of accented letters and symbols to look like one.
bool BeyondLatin1(const QString& s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

QByteArray ToFileText(const QString& s) { return BeyondLatin1(s) ? s.toUtf8() : s.toLatin1(); }

QString FromFileText(const QByteArray& b) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8.decode(b);
  if (!utf8.hasError() && BeyondLatin1(decoded)) return decoded;
  return QString::fromLatin1(b);
}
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
  if (!WritePrivateFileAtomically(path, Rc4(FormatAccountFile(account), key)))
    return MakeError(kAccountFileUnwritable, QStringLiteral("The account file of this user cannot be written."));
  return Status::Ok();
}

}  // namespace brindale
