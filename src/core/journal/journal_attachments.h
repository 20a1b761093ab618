#pragma once
// Journal attachments are copies kept in the user's folder, so an entry
// still opens its files after the originals move. A name that would put the
// copy anywhere else is refused; a copy that has since gone is reported as
// missing and never opened.
#include <QString>

#include "core/paths/install_paths.h"
#include "core/util/result.h"
#include "core/util/user_message.h"

namespace brindale::journal {

// users/NAME/Journal Attachments/
QString AttachmentsFolder(const InstallPaths& paths, const QString& user);

// True when the path names a file directly inside the folder.
bool InFolder(const QString& path, const QString& folder);

// The copy's full path: the file itself when it is already in the folder,
// else a new copy under the file's own name ("name (2).ext" when that is
// taken).
Result<QString> CopyIntoFolder(const QString& source, const QString& folder);

bool AttachmentMissing(const QString& path);

// The last three characters in lower case: which file type's icon a path
// shows ("exe" shows the program's own).
QString FileTypeKey(const QString& path);

// "That attachment has already been added!"
UserMessage AlreadyAttachedMessage();
UserMessage MissingAttachmentMessage(const QString& path);

}  // namespace brindale::journal
