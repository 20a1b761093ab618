#pragma once
// Journal attachments stay where they are: an entry keeps each file's full
// path, so later edits of the file are what the entry opens. Entries saved
// while attachments were copied into users/NAME/Journal Attachments/ keep
// naming those copies, which open as any other path. A file that has since
// gone is reported as missing and never opened.
#include <QString>

#include "core/util/result.h"
#include "core/util/user_message.h"

namespace brindale::journal {

// Whether a newly chosen file can be attached: it must be a file that is
// there, and its path must not hold ";", which joins the stored paths.
Status CheckNewAttachment(const QString& path);

bool AttachmentMissing(const QString& path);

// The last three characters in lower case: which file type's icon a path
// shows ("exe" shows the program's own).
QString FileTypeKey(const QString& path);

// "That attachment has already been added!"
UserMessage AlreadyAttachedMessage();
UserMessage MissingAttachmentMessage(const QString& path);

}  // namespace brindale::journal
