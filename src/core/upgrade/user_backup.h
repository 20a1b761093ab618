#pragma once
// A user's own copies of their database: one written where they say, and
// one put back in place of the database.
#include <QDateTime>
#include <QString>

#include "core/paths/install_paths.h"
#include "core/util/output_file.h"
#include "core/util/result.h"

namespace brindale {

// A consistent copy of the user database at `database`, taken while other
// programs may be using it, written to the file the user named (readable by
// its owner alone; never a database or a file of the install's users/).
Status BackupUserDatabase(const QString& database, const OutputFile& target);

// Where the database is copied before a restore replaces it.
QString BeforeRestorePath(const QString& database, const QDateTime& now);

// Puts the copy in `from` in place of the user's database, after copying the
// database as it is to BeforeRestorePath; an older copy is then brought up to
// date. Refused, nothing changed: a file that is no user database, one from a
// newer version, and any file of the install's users/ but the user's own
// backups (another user's database is never taken for this one's).
// Gives the path of the copy taken.
Result<QString> RestoreUserDatabase(const InstallPaths& paths, const QString& user, const QString& from,
                                    const QDateTime& now);

}  // namespace brindale
