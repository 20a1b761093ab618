#pragma once
// The user's cache of composed month backgrounds: one PNG file per month
// (MMYYYY.ccc) and a marker W.ccc telling which layout made them.
#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/skins/skin_locations.h"

namespace brindale::skins {

inline const QString kDefaultCacheControl = QStringLiteral("1 Year From Date (10 MB)");
// The entries of the options window's cache list, in this order.
inline const QString kCacheControlChoices[] = {
    QStringLiteral("Disabled (Not Recommended)"), QStringLiteral("1 Year From Date (10 MB)"),
    QStringLiteral("2 Years From Date (20 MB)"), QStringLiteral("3 Years From Date (30 MB)"),
    QStringLiteral("Always Cache (Unlimited)")};

// Month boundaries between the two dates, as an absolute value.
int MonthDistance(QDate today, QDate month);

// Whether a freshly composed month is written to the cache under the
// "CacheControl" setting; only the first character of the text counts.
bool ShouldCacheMonth(const QString& cacheControl, QDate today, QDate month);

QString MonthCacheFile(const SkinLocations& where, QDate month);
QString LayoutMarkerFile(const SkinLocations& where, int layoutWidth);

// Deletes every *.ccc of the user's cache, then writes the marker of the
// given layout holding `now` as text. Failures are ignored: a cache that
// cannot be emptied only costs a recomposition.
void PurgeGraphicsCache(const SkinLocations& where, int layoutWidth, const QDateTime& now);

// Purges when the marker of the layout is missing (the cache was made in
// another layout, or never). True when it purged.
bool EnsureLayoutMarker(const SkinLocations& where, int layoutWidth, const QDateTime& now);

void DeleteMonthCache(const SkinLocations& where, QDate month);

}  // namespace brindale::skins
