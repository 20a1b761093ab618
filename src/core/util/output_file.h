#pragma once
// Writing a file the user named: an export, a printed page, a picture, the
// wallpaper. The folder it goes to may be shared (/tmp) and the name may be
// a link someone else planted, so the file is opened by the name as given
// and the kernel judges every link on the way (fs.protected_symlinks,
// protected_regular, sticky folders): nothing here resolves a link and
// writes to where it points, and nothing renames a file over the name.
// What the open reached is then checked before a byte is written:
//  - only a regular file is written (a folder, pipe or device is left as it
//    is, and a pipe never blocks the open);
//  - nothing inside the install's users/ folder (databases, account files,
//    skins, sounds) and no database anywhere is ever an output;
//  - the file is written in place: a link stays a link, the file at its end
//    gets the bytes; a loop of links, or a link to nothing, is an error
//    that changes nothing.
// A file this call made is removed again when writing fails; a file that
// was there keeps its bytes when the disk is full (room is claimed before
// anything is overwritten). A failure names the system's reason ("No space
// left on device").
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "core/util/result.h"

namespace brindale {

struct OutputFile {
  QString path;
  // The install's users/ folder (InstallPaths::UsersFolder()); empty when
  // the program has no install (nothing is then refused for its place).
  QString usersFolder;
  // A file this call makes is readable by its owner alone (0600) from the
  // moment it exists; otherwise 0666 less the umask. An existing file keeps
  // its mode.
  bool ownerOnly = false;
};

// The refusal a write would meet for what the name shows now, so a command
// can stop before doing its work. Writing checks again on what it opens.
Status CheckOutputFile(const OutputFile& target);

// Writes all of `bytes` to the file, replacing what it held.
Status WriteOutputFile(const OutputFile& target, const QByteArray& bytes);
// The same for what `source` holds from its start, read a piece at a time:
// an export too large to hold in memory is made in a scratch file first.
Status WriteOutputFile(const OutputFile& target, QIODevice& source);

}  // namespace brindale
