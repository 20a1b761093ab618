/*
 * Appends dated lines to a text log and keeps the latest in memory. Before an append, a file over
 * the limit is renamed to "<name>.old", replacing the previous one.
 */
#include "core/tocsin/delivery_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/settings/program_settings.h"
#include "core/util/date_text.h"

namespace brindale::tocsin {
namespace {
constexpr int kKeptLines = 400;
}

DeliveryLog::DeliveryLog(QString path) : path_(std::move(path)) {}

void DeliveryLog::Write(const QString& text) {
  const QString line = GeneralDateTimeText(QDateTime::currentDateTime()) + QStringLiteral(" ") + text;
  lines_.append(line);
  // At most 400 lines stay in memory; the oldest goes first.
  if (lines_.size() > kKeptLines) lines_.removeFirst();
  if (path_.isEmpty()) return;
  // The size check comes before the append, so the line that crosses the limit still lands in the
  // full file.
  if (QFileInfo(path_).size() > kLimitBytes) {
    const QString old = path_ + QStringLiteral(".old");
    QFile::remove(old);
    QFile::rename(path_, old);
  }
  // Creates the folder on the first write. A file that cannot be opened loses the line on disk
  // only.
  QDir().mkpath(QFileInfo(path_).path());
  QFile file(path_);
  if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) file.write((line + u'\n').toUtf8());
}

QString DefaultDeliveryLogPath() { return ProgramSettings::ConfigFolder() + QStringLiteral("/tocsin.log"); }

}  // namespace brindale::tocsin
