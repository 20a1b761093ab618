// Build-time generator of data/busr.dat from the holiday list.
#include <QCoreApplication>
#include <QTextStream>

#include "core/storage/template_database.h"

// Exit code 2 means wrong arguments, and 1 means the holiday list could not be read or the
// database could not be built.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 3) {
    err << "usage: make_template HOLIDAYS.tsv OUT.dat\n";
    return 2;
  }
  auto holidays = brindale::storage::ReadHolidayList(QString::fromLocal8Bit(argv[1]));
  if (!holidays) {
    err << holidays.error().message << "\n";
    return 1;
  }
  // The builder runs only after the whole list has been read, so a list that fails to read never
  // reaches it.
  if (auto s = brindale::storage::BuildTemplateDatabase(QString::fromLocal8Bit(argv[2]), *holidays); !s) {
    err << s.error().message << "\n";
    return 1;
  }
  return 0;
}
