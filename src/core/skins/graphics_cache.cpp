/*
 * Decides which composed months enter the user's graphics cache and names, clears and resets its
 * .ccc files. The marker named after the layout width tells whether cached months were made in the
 * current layout; when it is missing, everything is purged and a fresh marker written.
 */
#include "core/skins/graphics_cache.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace brindale::skins {

int MonthDistance(QDate today, QDate month) {
  // Months counted from year zero: December 2023 gives 24288, January 2024 gives 24289, a distance
  // of 1.
  const int a = today.year() * 12 + today.month();
  const int b = month.year() * 12 + month.month();
  return std::abs(a - b);
}

bool ShouldCacheMonth(const QString& cacheControl, QDate today, QDate month) {
  if (cacheControl.isEmpty()) return false;
  const int d = MonthDistance(today, month);
  // The choices 1, 2 and 3 keep months within 11, 24 and 36 of today, either side; lowering lets
  // "Always" match 'a'.
  switch (cacheControl.front().toLower().unicode()) {
    case '1':
      return d < 12;
    case '2':
      return d < 25;
    case '3':
      return d < 37;
    case 'a':
      return true;
    default:
      return false;  // 'd' (disabled) and anything unknown
  }
}

QString MonthCacheFile(const SkinLocations& where, QDate month) {
  return where.CacheFolder() + SkinLocations::MonthKey(month) + ".ccc";
}

QString LayoutMarkerFile(const SkinLocations& where, int layoutWidth) {
  return where.CacheFolder() + QString::number(layoutWidth) + ".ccc";
}

void PurgeGraphicsCache(const SkinLocations& where, int layoutWidth, const QDateTime& now) {
  QDir cache(where.CacheFolder());
  // Hidden files are removed too, then the folder is made again in case it never existed.
  for (const QString& name : cache.entryList({"*.ccc"}, QDir::Files | QDir::Hidden)) cache.remove(name);
  QDir().mkpath(where.CacheFolder());
  QFile marker(LayoutMarkerFile(where, layoutWidth));
  if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
    marker.write(now.toString("MM/dd/yyyy hh:mm:ss").toLatin1() + "\r\n");
}

bool EnsureLayoutMarker(const SkinLocations& where, int layoutWidth, const QDateTime& now) {
  if (QFile::exists(LayoutMarkerFile(where, layoutWidth))) return false;
  PurgeGraphicsCache(where, layoutWidth, now);
  return true;
}

void DeleteMonthCache(const SkinLocations& where, QDate month) { QFile::remove(MonthCacheFile(where, month)); }

}  // namespace brindale::skins
