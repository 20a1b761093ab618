// Build-time generator of data/milescodes.mdb from the tables in data/milescodes/.
#include <QCoreApplication>
#include <QTextStream>

#include "core/mileage/reference_database.h"
#include "core/storage/database.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 3) {
    err << "usage: make_milescodes SOURCE_FOLDER OUT.mdb\n";
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[2]);
  if (auto s = brindale::mileage::BuildReferenceDatabase(out, QString::fromLocal8Bit(argv[1])); !s) {
    err << s.error().message << "\n";
    (void)brindale::storage::RemoveDatabaseFiles(out);  // no half-made database for the next build to ship
    return 1;
  }
  return 0;
}
