#pragma once
// The month's background on the calendar box: border, one picture per day
// cell, the background picture blended over the cells, and a box behind
// every day number. Composed once per month and layout, then kept as PNG in
// the user's graphics cache.
#include <QDate>
#include <QImage>
#include <QPainter>
#include <array>
#include <functional>

#include "core/skins/month_layout.h"
#include "core/skins/skin_settings.h"
#include "render/picture_cache.h"
#include "render/progress.h"

namespace brindale::render {

using ActiveCells = std::array<bool, skins::kMonthCellCount>;

// Cells that hold a day of the month: Sunday-first rows from cell 1.
ActiveCells ActiveCellsOfMonth(QDate month);

// The dark green the hidden work picture is cleared to before a background
// picture is drawn on it; it shows through transparent backgrounds.
inline constexpr int kWorkPictureColor = 32768;
inline constexpr int kCentredBackgroundOpacity = 75;

QString MissingBackgroundMessage(const QString& path);
inline const QString kMissingBackgroundTitle = QStringLiteral("Error!");

struct MonthGraphicsJob {
  MonthGraphicsJob(const skins::SkinSettings& s, const skins::MonthLayout& l, ActiveCells a)
      : skin(s), layout(l), active(a) {}
  const skins::SkinSettings& skin;
  const skins::MonthLayout& layout;
  ActiveCells active{};
  bool cache = false;  // by the cache policy
  QString cacheFile;   // users/NAME/skins/cache/MMYYYY.ccc
  ProgressReporter* progress = nullptr;
  // Called with the message for a background picture that does not exist.
  std::function<void(const QString& message)> reportMissingPicture;
  PictureCache* pictures = nullptr;  // PictureCache::Shared() when none
};

// Composes the background (calendar box size, filled with BackgroundColor
// first) and writes it to the cache when the job says so.
QImage ComposeMonthGraphics(const MonthGraphicsJob& job);

// Writes a composed background as the month's cache file (making the
// cache folder). A month that cannot be written is composed again next time.
void WriteCachedMonth(const QImage& background, const QString& cacheFile);

// Draws the cached month onto the calendar box scaled to `box`; false when
// there is no usable cache file.
bool LoadCachedBackground(QPainter& painter, const QString& cacheFile, QSize box);

}  // namespace brindale::render
