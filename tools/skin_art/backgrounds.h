#pragma once
// Seasonal background pictures for the monthly themes: a soft gradient with
// a scattered motif, sized like the day area of the largest layout.
#include <QColor>
#include <QImage>
#include <QString>

namespace skin_art {

// motif: snowflake, heart, clover, raindrop, blossom, sun, star, wave, leaf.
QImage DrawSeasonalBackground(const QString& motif, QColor light, QColor dark, quint32 seed);

}  // namespace skin_art
