#pragma once
// Small helpers over files, folders and addresses shared by every program.
#include <QByteArray>
#include <QString>

#include "core/util/result.h"

namespace brindale {

// The folder of the running program, ending in exactly one "/".
QString InstallFolder();
// Makes the one folder named; every failure (exists, no parent, no right)
// is ignored and no parent is made.
void MakeFolder(const QString& path);
// Makes the one folder named, readable by its owner alone (0700). True only
// when this call made it, so a caller knows what it may take away again.
bool MakePrivateFolder(const QString& path);
// True when the file was deleted.
bool TryDeleteFile(const QString& path);
// Deletes a folder with everything in it, permanently; nothing there is no
// error. Links are removed as links: what a link points to is never touched,
// also when `path` itself is one. Goes on past a failure and names the first
// entry it could not remove.
Status DeleteFolderTree(const QString& path);
// The text after the last "/"; the whole text when it has none or when its
// only "/" is its first character.
QString FileNameOfPath(const QString& path);
// The last two labels of an address's host ("www.example.com/x" ->
// "example.com"); an address without a path comes back unchanged.
QString DomainOfUrl(const QString& url);
// The system's words for an errno value ("No space left on device").
QString SystemErrorText(int error);
// Writes every byte to the open file `fd` and syncs it to disk; 0, or the
// errno of what failed (ENOSPC when the disk is full).
int WriteAndSync(int fd, const QByteArray& bytes);
// The system's temporary folder with its trailing "/".
QString TempFolder();
// Copies a file over any existing target; true on success.
bool CopyFileOver(const QString& from, const QString& to);
// Writes bytes through a temporary file so a crash never leaves half a file.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);
// The same for a file only its owner may read: the temporary file is 0600
// from the moment it exists, and so is the file it becomes.
Status WritePrivateFileAtomically(const QString& path, const QByteArray& bytes);
// Writes a file the program names in a folder others may write to (the
// shared data folder's icons): a new file is made beside it and renamed over
// the name, so a link planted there is replaced, never followed, and a
// failure leaves what was there. The file is 0666 less the umask.
Status ReplaceFileAtName(const QString& path, const QByteArray& bytes);

}  // namespace brindale
