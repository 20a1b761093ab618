/*
 * Makes a stored month the desktop wallpaper. SaveMonthAsWallpaper checks the user setting first
 * when asked to (WhenChosen), then SaveAndSet loads the month, applies the job's skin and notes
 * overrides, paints the month printout on a layout-sized picture, encodes it as BMP, writes it to
 * the user's Wallpaper.bmp and only then asks the job's setter to use that file. Every failure
 * comes back as a Status and is also logged.
 */
#include "render/month_wallpaper.h"

#include <QBuffer>
#include <QLoggingCategory>

#include "core/storage/schema.h"
#include "render/colors.h"
#include "render/printout_pages.h"
#include "render/view_printouts.h"

namespace brindale::render {
namespace {

Q_LOGGING_CATEGORY(lcWallpaper, "brindale.wallpaper")

constexpr QPoint kCaptureOrigin{5, 30};

// Reads the first settings row only; no row, a failed query or a false value all give false.
bool WallpaperChosen(storage::Database& db) {
  using namespace storage::user_settings;
  auto chosen =
      db.Scalar(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(QLatin1String(kSaveWallpaper), QLatin1String(kTable)));
  return chosen && chosen->toBool();
}

// Encodes into memory through a QBuffer, so nothing touches the disk until WritePrintedFile.
Result<QByteArray> BitmapOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "BMP")) return MakeError(1, QStringLiteral("The picture cannot be made a bitmap"));
  return bytes;
}

Status SaveAndSet(const MonthWallpaper& job) {
  auto month = LoadStoredMonth(job.source, job.month, job.layoutClass);
  if (!month) return month.error();
  // A given skin replaces the theme's whole record; a set but empty notes string clears the stored
  // notes.
  if (job.skin) month->skin = *job.skin;
  if (job.notes) month->picture.notes = *job.notes;
  // A fresh cache per wallpaper: pictures decoded here are dropped when the call returns, not kept
  // in the shared cache.
  PictureCache pictures;
  auto bitmap = BitmapOf(MonthWallpaperPicture(month->model, month->skin, month->picture, pictures));
  if (!bitmap) return bitmap.error();
  const QString path = WallpaperFile(job.source.paths, job.source.user);
  // No users folder is passed, so the refusal of names inside users/ does not apply to this file,
  // which lies there.
  if (Status written = WritePrintedFile(path, *bitmap); !written) return written;
  // A null setter counts as a failure, though the file has already been written.
  if (!job.setter || !job.setter->Set(path))
    return MakeError(1, QStringLiteral("The desktop did not take the wallpaper"));
  return Status::Ok();
}

}  // namespace

QString WallpaperFile(const InstallPaths& paths, const QString& user) {
  // The file name is appended to UserFolder's result with no separator added here.
  return paths.UserFolder(user) + QStringLiteral("Wallpaper.bmp");
}

QImage MonthWallpaperPicture(const calendar::MonthModel& model, const skins::SkinSettings& skin,
                             const MonthViewPicture& picture, PictureCache& pictures) {
  const skins::MonthLayout& layout = skins::LayoutFor(model.layoutClass);
  QImage wallpaper(layout.layoutWidth, layout.layoutHeight, QImage::Format_RGB32);
  wallpaper.fill(SkinColor(skin.BackgroundColor));
  const Printout month = MonthPrintout(model, skin, picture, pictures, MonthCaptureCaption(true));
  QPainter painter(&wallpaper);
  painter.translate(kCaptureOrigin);
  month.paint(painter);
  return wallpaper;
}

Status SaveMonthAsWallpaper(const MonthWallpaper& job, WallpaperWhen when) {
  if (when == WallpaperWhen::WhenChosen && !WallpaperChosen(job.source.db)) return Status::Ok();
  Status saved = SaveAndSet(job);
  if (!saved) qCWarning(lcWallpaper) << "the month was not made the wallpaper:" << saved.error().message;
  return saved;
}

}  // namespace brindale::render
