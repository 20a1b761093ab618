/*
 * Gathers from storage what a printout or the wallpaper needs for a user and a date. That is the
 * model from the calendar code, the skin the theme picks for that month, and the stored notes and
 * background picture. Each loader returns the first error from the model or the notes, never a
 * partial result. The month loader also finds a usable cached background and the installed font
 * list; week and day take their picture from their notes record.
 */
#include "render/stored_views.h"

#include <QFileInfo>

#include "core/calendar/calendar_notes.h"
#include "core/skins/frequency_store.h"
#include "core/skins/graphics_cache.h"
#include "core/skins/month_skin.h"
#include "core/storage/schema.h"
#include "render/font_list.h"

namespace brindale::render {
namespace {

// The cached background of the month, when the cache was made in this layout.
QString UsableCacheFile(const skins::SkinLocations& where, QDate month, int layoutWidth) {
  // A cache is used only when the marker for this layout width exists. Without that check, a
  // background composed for another layout could be drawn at the wrong size.
  if (!QFileInfo::exists(skins::LayoutMarkerFile(where, layoutWidth))) return {};
  const QString file = skins::MonthCacheFile(where, month);
  // An empty name when the month has no cache file, so the background is composed instead.
  return QFileInfo::exists(file) ? file : QString();
}

QString ThemeFrequencyOf(storage::Database& db) {
  auto settings = db.OpenTable(storage::SchemaName(storage::user_settings::kTable));
  // A settings table that cannot be opened gives an empty frequency, which is passed on as is.
  return settings ? skins::ReadThemeFrequency(*settings) : QString();
}

calendarview::BackgroundPicture PictureOf(const calendar::PictureNotes& stored) {
  return {stored.pic, stored.pictrans};
}

}  // namespace

skins::SkinSettings StoredMonthSkin(const ViewSource& source, QDate day) {
  skins::SkinSettings skin;
  skins::LoadMonthSkin(skin, {source.paths.Root(), source.user}, ThemeFrequencyOf(source.db), day, source.today);
  return skin;
}

Result<StoredMonth> LoadStoredMonth(const ViewSource& source, QDate month, skins::LayoutClass layoutClass) {
  auto model =
      calendar::BuildMonthModel(source.db, source.paths, {month, layoutClass, source.today, {}}, source.measure);
  if (!model) return model.error();
  // The skin is chosen for `month`; the picture starts empty and is filled below.
  StoredMonth stored{std::move(*model), StoredMonthSkin(source, month), {}};
  const skins::SkinLocations where{source.paths.Root(), source.user};
  // The layout class only supplies the width the marker file is named by.
  stored.picture.cacheFile = UsableCacheFile(where, month, skins::LayoutFor(layoutClass).layoutWidth);
  auto notes = calendar::LoadMonthNotes(source.db, month);
  if (!notes) return notes.error();
  stored.picture.notes = *notes;
  stored.picture.fonts = InstalledFontNames();
  return stored;
}

Result<StoredWeek> LoadStoredWeek(const ViewSource& source, QDate anyDay) {
  auto model = calendar::BuildWeekModel(source.db, source.paths, anyDay, source.measure);
  if (!model) return model.error();
  // Notes are read by the model's week start, not anyDay, so every day of a week reads the same
  // record.
  auto notes = calendar::LoadWeekNotes(source.db, model->weekStart);
  if (!notes) return notes.error();
  // The skin is chosen by anyDay's month, so a week spanning two months takes the skin of the
  // month holding the day asked for.
  return StoredWeek{std::move(*model), StoredMonthSkin(source, anyDay), PictureOf(*notes), notes->notes};
}

Result<StoredDay> LoadStoredDay(const ViewSource& source, QDate day) {
  auto model = calendar::BuildDayModel(source.db, source.paths, day, source.measure);
  if (!model) return model.error();
  auto notes = calendar::LoadDayNotes(source.db, day);
  if (!notes) return notes.error();
  return StoredDay{std::move(*model), StoredMonthSkin(source, day), PictureOf(*notes), notes->notes};
}

}  // namespace brindale::render
