/*
 * Builds the reference database once per test program, in a temporary folder, the first time its
 * path is asked for. Later calls return the same path.
 */
#include "support/reference_database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "core/mileage/reference_database.h"

namespace brindale::test {

QString ReferenceSourceFolder() { return QStringLiteral(BRINDALE_SOURCE_DIR "/data/milescodes"); }

QString SharedReferencePath() {
  // The folder is never deleted, so the file lasts for the whole test program.
  static QTemporaryDir* dir = new QTemporaryDir();
  static const QString path = [] {
    const QString out = dir->filePath(QStringLiteral("milescodes.mdb"));
    const Status built = mileage::BuildReferenceDatabase(out, ReferenceSourceFolder());
    // A failed build is recorded, but the path is still returned.
    if (!built) ADD_FAILURE() << built.error().message.toStdString();
    return out;
  }();
  return path;
}

}  // namespace brindale::test
