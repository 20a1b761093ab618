/*
 * Reads Linux /proc files: the VmRSS line of status for resident KiB, and user plus system ticks
 * from stat divided by the clock tick rate.
 */
#include "support/resident_memory.h"

#include <QFile>
#include <unistd.h>

namespace brindale::bench {

long ResidentKiB(qint64 pid) {
  QFile status(pid == 0 ? QStringLiteral("/proc/self/status") : QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

double ProcessCpuSeconds(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  // Splitting after the last ')' keeps spaces in the command name from shifting fields; index 0 is
  // the state, so 11 and 12 are utime and stime.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  return double(fields.value(11).toLong() + fields.value(12).toLong()) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace brindale::bench
