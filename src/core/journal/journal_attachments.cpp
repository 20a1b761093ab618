#include "core/journal/journal_attachments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/util/file_helpers.h"

namespace brindale::journal {
namespace {

enum AttachmentError { kBadAttachmentName = 1, kAttachmentNotCopied = 2 };

// A bare file name: nothing that climbs out of the folder or names another.
bool UsableName(const QString& name) {
  return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !name.contains(u'/') &&
         !name.contains(u'\\') && !name.contains(QChar(0));
}

// "name.ext", "name (2).ext", "name (3).ext", ... whichever is free.
QString FreeName(const QString& folder, const QString& name) {
  if (!QFileInfo::exists(folder + name)) return name;
  const int dot = name.lastIndexOf(u'.');
  const QString stem = dot > 0 ? name.left(dot) : name;
  const QString suffix = dot > 0 ? name.mid(dot) : QString();
  for (int n = 2;; ++n) {
    const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
    if (!QFileInfo::exists(folder + candidate)) return candidate;
  }
}

}  // namespace

QString AttachmentsFolder(const InstallPaths& paths, const QString& user) {
  return paths.UserFolder(user) + QStringLiteral("Journal Attachments/");
}

bool InFolder(const QString& path, const QString& folder) {
  const QString parent = QFileInfo(path).absolutePath();
  return QDir::cleanPath(parent) == QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

Result<QString> CopyIntoFolder(const QString& source, const QString& folder) {
  if (InFolder(source, folder) && QFileInfo(source).isFile()) return source;
  QString name = FileNameOfPath(source);
  if (!UsableName(name))
    return MakeError(kBadAttachmentName,
                     QStringLiteral("\"%1\" cannot be attached: its name is no file name.").arg(name),
                     QStringLiteral("Attachment Refused"));
  if (!QFileInfo(source).isFile())
    return MakeError(kAttachmentNotCopied, QStringLiteral("The attachment \"%1\" could not be found.").arg(source),
                     QStringLiteral("Attachment Missing"));
  // The entry keeps its paths joined by ";": one in the copy's name would
  // read back as two paths, neither of them there.
  name.replace(u';', u'_');
  MakePrivateFolder(folder);
  const QString target = folder + FreeName(folder, name);
  // The copy must land in the folder itself, whatever the name held.
  if (!InFolder(target, folder) || !QFile::copy(source, target))
    return MakeError(kAttachmentNotCopied,
                     QStringLiteral("The attachment \"%1\" could not be copied to your folder.").arg(name),
                     QStringLiteral("Attachment Not Saved"));
  return target;
}

bool AttachmentMissing(const QString& path) { return !QFileInfo(path).isFile(); }

QString FileTypeKey(const QString& path) { return path.right(3).toLower(); }

UserMessage AlreadyAttachedMessage() {
  return {QStringLiteral("That attachment has already been added!"),
          UserMessage::Icon::Information,
          QStringLiteral("File Already Attached!"),
          UserMessage::Buttons::Ok,
          {}};
}

UserMessage MissingAttachmentMessage(const QString& path) {
  return {QStringLiteral("The attachment \"%1\" is missing: it is no longer in your folder.").arg(FileNameOfPath(path)),
          UserMessage::Icon::Warning,
          QStringLiteral("Attachment Missing"),
          UserMessage::Buttons::Ok,
          {}};
}

}  // namespace brindale::journal
