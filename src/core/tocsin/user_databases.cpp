#include "core/tocsin/user_databases.h"

#include <QDir>

#include "core/util/file_helpers.h"

namespace brindale::tocsin {

std::vector<UserDatabase> UserDatabases(const InstallPaths& paths) {
  MakeFolder(paths.UsersFolder());
  // The name decides the path the user's database is opened by elsewhere
  // (users/NAME.dat), so only that spelling counts.
  const QFileInfoList files =
      QDir(paths.UsersFolder()).entryInfoList({QStringLiteral("*.dat")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
  std::vector<UserDatabase> found;
  found.reserve(static_cast<size_t>(files.size()));
  for (const QFileInfo& file : files) {
    const QString user = file.fileName().chopped(4);
    if (!user.isEmpty()) found.push_back({user, file.filePath()});
  }
  return found;
}

}  // namespace brindale::tocsin
