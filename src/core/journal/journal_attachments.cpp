/*
 * Checks a file before it is attached, and builds the messages the attachment list shows.
 * AttachmentMissing is the file test shared by CheckNewAttachment, AttachmentList::Add's rows and
 * AttachmentList::Open, so a file is checked again each time one of them runs.
 */
#include "core/journal/journal_attachments.h"

#include <QFileInfo>

#include "core/util/file_helpers.h"

namespace brindale::journal {
namespace {

// Each refusal has its own error code for MakeError.
enum AttachmentError { kBadAttachmentName = 1, kAttachmentMissing = 2 };

}  // namespace

Status CheckNewAttachment(const QString& path) {
  // The ";" test comes first, so a path that has a ";" and also names no file gets the rename
  // message.
  if (path.contains(u';'))
    return MakeError(kBadAttachmentName,
                     QStringLiteral("\"%1\" cannot be attached: a path with \";\" in it would read back as two "
                                    "paths. Rename the file or its folder and attach it again.")
                         .arg(path),
                     QStringLiteral("Attachment Refused"));
  if (AttachmentMissing(path))
    return MakeError(kAttachmentMissing, QStringLiteral("The attachment \"%1\" could not be found.").arg(path),
                     QStringLiteral("Attachment Missing"));
  return Status::Ok();
}

// A folder, like a path that does not exist, counts as missing because it is not a regular file.
bool AttachmentMissing(const QString& path) { return !QFileInfo(path).isFile(); }

// "C:\Docs\Report.PDF" gives "pdf", and "notes.docx" gives "ocx". A path shorter than three
// characters is returned whole, in lower case.
QString FileTypeKey(const QString& path) { return path.right(3).toLower(); }

UserMessage AlreadyAttachedMessage() {
  return {QStringLiteral("That attachment has already been added!"),
          UserMessage::Icon::Information,
          QStringLiteral("File Already Attached!"),
          UserMessage::Buttons::Ok,
          {}};
}

// The message names the file first and then its full path.
UserMessage MissingAttachmentMessage(const QString& path) {
  return {QStringLiteral("The attachment \"%1\" is missing: there is no file \"%2\" any more.")
              .arg(FileNameOfPath(path), path),
          UserMessage::Icon::Warning,
          QStringLiteral("Attachment Missing"),
          UserMessage::Buttons::Ok,
          {}};
}

}  // namespace brindale::journal
