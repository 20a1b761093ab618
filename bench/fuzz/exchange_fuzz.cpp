// libFuzzer target for the two readers of outside files: the exchange file
// (.cxm) and iCalendar. The input goes to the one the build names
// (BRINDALE_FUZZ_ICS), checked as an import checks it; nothing is written.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

#include "core/exchange/exchange_import.h"
#include "core/exchange/ical_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
#ifdef BRINDALE_FUZZ_ICS
  auto file = brindale::exchange::ParseIcsFile(QStringLiteral("fuzz.ics"), bytes);
#else
  auto file = brindale::exchange::ParseExchangeFile(QStringLiteral("fuzz.cxm"), bytes);
#endif
  if (file.ok()) {
    // What the import window shows of it.
    (void)brindale::exchange::ImportChoices(*file);
  }
  return 0;
}
