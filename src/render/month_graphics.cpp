/*
 * Composes the month's calendar box background from the skin's pictures and keeps it as a PNG
 * cache file. ComposeMonthGraphics stacks the layers in a fixed order while reporting progress,
 * and optionally hands the result to WriteCachedMonth. LoadCachedBackground reads that file back
 * through a process-wide decoded-image cache that is keyed on the file's path, time and size.
 * BlendBackgroundPicture and the picture helpers all go through one PictureCache for loading and
 * scaling.
 */
#include "render/month_graphics.h"

#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "render/colors.h"
#include "render/drawing.h"
#include "render/picture_file.h"

namespace brindale::render {
namespace {

using skins::MonthLayout;
using skins::SkinSettings;

void DrawPicture(QPainter& painter, PictureCache& pictures, const QString& path, const QRect& at) {
  // The picture is scaled to the target rectangle; a path that does not give a picture draws
  // nothing.
  const QImage image = pictures.Scaled(path, at.size());
  if (!image.isNull()) painter.drawImage(at.topLeft(), image);
}

// The decoded-month cache's limit in KiB, 64 MiB, since each entry's cost is its image size in
// KiB.
constexpr int kDecodedMonthsKiB = 64 * 1024;

int HalfEven(int twice) { return int(skins::RoundHalfEven(twice, 2)); }

// The picture goes onto a work picture cleared to dark green (what its
// transparent parts show) and that is laid over the calendar box.
void BlendBackgroundPicture(QPainter& painter, PictureCache& pictures, const SkinSettings& skin,
                            const MonthLayout& layout, ProgressReporter& progress) {
  const QString& path = skin.BackgroundPicture;
  const QImage original = pictures.Original(path);
  if (original.isNull()) return;  // a file that is no picture draws nothing
  // When stretched, the picture covers the day area; otherwise it keeps its own size.
  const QSize size = skin.StretchBackground ? layout.DayArea() : original.size();
  // The work picture is capped at 1600 x 1200, so parts of a larger picture beyond that are not
  // drawn.
  QImage work(size.boundedTo(QSize(1600, 1200)), QImage::Format_RGB32);
  work.fill(SkinColor(kWorkPictureColor));
  {
    QPainter w(&work);
    w.drawImage(0, 0, skin.StretchBackground ? pictures.Scaled(path, size) : original);
  }
  progress.SetPercent(80);
  if (skin.StretchBackground) {
    // Stretched pictures start at the first cell and use the skin's own visibility; centred ones
    // use kCentredBackgroundOpacity.
    BlendImage(painter, layout.firstCell.x(), layout.firstCell.y(), work, QRect(QPoint(0, 0), size),
               skin.BackgroundVisibility);
  } else {
    // Centres the picture in the calendar box: half the spare width and height, which is negative
    // when the picture is the larger one.
    const int left = HalfEven(layout.calendarBox.width() - size.width());
    const int top = HalfEven(layout.calendarBox.height() - size.height());
    BlendImage(painter, left, top, work, QRect(QPoint(0, 0), size), kCentredBackgroundOpacity);
  }
}

// Months shown once stay decoded while the program runs, so going back to
// a month costs one draw. A file that changed is decoded again.
QImage DecodeCachedMonth(const QString& cacheFile) {
  // Static, so entries live for the whole run and are shared by every caller.
  static QCache<QString, QImage> decoded(kDecodedMonthsKiB);
  const QFileInfo info(cacheFile);
  if (!info.isFile()) return {};
  // The key joins path, modification time and size, so a rewritten file misses the cache and is
  // decoded again; stale entries are dropped only as the cache evicts them.
  const QString key = info.absoluteFilePath() + '\n' + QString::number(info.lastModified().toMSecsSinceEpoch()) + '\n' +
                      QString::number(info.size());
  if (const QImage* hit = decoded.object(key)) return *hit;
  QImage image = LoadPicture(cacheFile, "png");
  // The cache owns the new copy, and the caller gets its own image whether or not the insert keeps
  // it.
  if (!image.isNull()) decoded.insert(key, new QImage(image), int(image.sizeInBytes() / 1024));
  return image;
}

void StoreInCache(const QImage& image, const QString& cacheFile, ProgressReporter& progress) {
  progress.SetPercent(90);
  WriteCachedMonth(image, cacheFile);
  progress.SetPercent(95);
}

}  // namespace

ActiveCells ActiveCellsOfMonth(QDate month) {
  ActiveCells active{};
  const QDate first(month.year(), month.month(), 1);
  // Qt counts Monday 1 to Sunday 7, so % 7 makes Sunday column 0. A month beginning on a Wednesday
  // marks cells from index 3.
  const int offset = first.dayOfWeek() % 7;  // Sunday first
  // The bound on the cell count stops a long month that starts late in the week from writing past
  // the array.
  for (int day = 0; day < first.daysInMonth() && offset + day < skins::kMonthCellCount; ++day)
    active[offset + day] = true;
  return active;
}

QString MissingBackgroundMessage(const QString& path) {
  return "The background picture you selected for this month (" + path +
         ") could not be found!  To avoid this error, please replace the file, or choose a different background.";
}

QImage ComposeMonthGraphics(const MonthGraphicsJob& job) {
  NoProgress none;
  // Without a reporter the progress calls go to a local NoProgress, and without a cache the shared
  // PictureCache is used.
  ProgressReporter& progress = job.progress ? *job.progress : none;
  PictureCache& pictures = job.pictures ? *job.pictures : PictureCache::Shared();
  const MonthLayout& layout = job.layout;
  const SkinSettings& skin = job.skin;

  progress.Open("Initializing Month's Graphics...");
  progress.SetPercent(2);
  QImage box(layout.calendarBox, QImage::Format_RGB32);
  box.fill(SkinColor(skin.BackgroundColor));
  QPainter painter(&box);
  // Layers in order: fill colour, border over the whole box, one picture per cell, the blended
  // background, then date boxes on top.
  DrawPicture(painter, pictures, skin.BorderPicture, QRect(QPoint(0, 0), layout.calendarBox));
  for (int n = 1; n <= skins::kMonthCellCount; ++n) {
    const bool active = job.active[n - 1];
    DrawPicture(painter, pictures, active ? skin.ActiveDayPicture : skin.InactiveDayPicture, layout.CellRect(n));
    // Cells report progress from 4 up, in steps of 2, on the way to 75.
    progress.SetPercent(2 + 2 * n);
  }
  progress.SetPercent(75);
  if (skins::HasBackgroundPicture(skin)) {
    // Only a path that is not a file triggers the message; a file that is not a picture is
    // silently skipped inside the blend.
    if (QFileInfo(skin.BackgroundPicture).isFile()) {
      BlendBackgroundPicture(painter, pictures, skin, layout, progress);
    } else if (job.reportMissingPicture) {
      job.reportMissingPicture(MissingBackgroundMessage(skin.BackgroundPicture));
    }
  }
  for (int n = 1; n <= skins::kMonthCellCount; ++n)
    if (job.active[n - 1]) DrawPicture(painter, pictures, skin.DateBoxPicture, layout.DateBoxRect(n));
  // Ends painting before the image is saved or returned, so every layer is in `box`.
  painter.end();
  if (job.cache) StoreInCache(box, job.cacheFile, progress);
  progress.Close();
  return box;
}

void WriteCachedMonth(const QImage& background, const QString& cacheFile) {
  // Creates the cache folder first, since the PNG write fails without it.
  QDir().mkpath(QFileInfo(cacheFile).absolutePath());
  // A month that cannot be cached is composed again next time.
  [[maybe_unused]] const Status cached = SaveImageAsPng(background, cacheFile);
}

bool LoadCachedBackground(QPainter& painter, const QString& cacheFile, QSize box) {
  const QImage image = DecodeCachedMonth(cacheFile);
  if (image.isNull()) return false;
  // A cache file of the box's size is drawn pixel for pixel; any other size is smoothly scaled to
  // `box`, with the painter state restored afterwards.
  if (image.size() == box) {
    painter.drawImage(0, 0, image);
  } else {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), box), image);
    painter.restore();
  }
  return true;
}

}  // namespace brindale::render
