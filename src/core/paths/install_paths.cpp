/*
 * Builds an install's paths: the program root gets a trailing '/', and the data root is taken from
 * DataFolderFor, which chooses it once per process.
 */
#include "core/paths/install_paths.h"

#include <QStringList>

#include "core/paths/data_folder.h"

namespace brindale {

InstallPaths::InstallPaths(const QString& installFolder) : root_(installFolder) {
  if (!root_.endsWith(u'/')) root_ += u'/';
  dataRoot_ = DataFolderFor(root_);
}

const QStringList& InstallPaths::PersonalSubfolders() {
  static const QStringList folders = {QStringLiteral("Photos"), QStringLiteral("Recipes"),   QStringLiteral("Receipts"),
                                      QStringLiteral("Emails"), QStringLiteral("Downloads"), QStringLiteral("Docs")};
  return folders;
}

}  // namespace brindale
