/*
 * Carries out what the skin editor and font window store. Each operation changes the session's
 * skin or stored frequency, writes the user's skin files, and clears cached graphics so that
 * pictures are drawn again. Wherever current.csk is written, it comes last, after the displayed
 * month's file. A failed write returns at once and leaves earlier files written.
 */
#include "core/skins/skin_operations.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "core/skins/graphics_cache.h"
#include "core/skins/skin_file.h"
#include "core/util/clock.h"

namespace brindale::skins {
namespace {

// Uses the program clock's current time, so purges follow that clock rather than the system time
// directly.
void Purge(const SkinSession& s) { PurgeGraphicsCache(s.where, s.layoutWidth, ProgramClock().Now()); }

Status WriteUserSkin(const SkinSession& s, const QString& path) {
  // The mkpath result is ignored; a folder that cannot be made shows up as the write error.
  QDir().mkpath(s.where.UserSkinsFolder());
  return WriteSkinFile(path, s.where.installFolder, s.skin, SkinFileKind::UserSkin);
}

// Per-month users keep the edit in the displayed month's file and lose only
// that month's picture; everyone else sees the change in every month.
Status StoreEditedSkin(SkinSession& s, bool dropScratchBitmap) {
  // Only ApplyTheme passes true for dropScratchBitmap. Other frequencies write no month file and
  // purge the whole cache instead.
  if (s.Frequency() == ThemeFrequency::PerMonth) {
    if (Status st = WriteUserSkin(s, s.where.MonthSkinFile(s.displayedMonth)); !st) return st;
    DeleteMonthCache(s.where, s.displayedMonth);
    if (dropScratchBitmap) QFile::remove(s.where.CacheFolder() + "current.bmp");
  } else {
    Purge(s);
  }
  return WriteUserSkin(s, s.where.CurrentSkinFile());
}

}  // namespace

bool FrequencyBlocksSkinChanges(ThemeFrequency frequency) {
  return frequency == ThemeFrequency::Brindale || frequency == ThemeFrequency::Disable;
}

// The frequency is stored before the purge, so a failed store leaves the cache alone.
Status SwitchToPerMonthThemes(SkinSession& s) {
  if (Status st = s.storeFrequency(ThemeFrequencyValue(ThemeFrequency::PerMonth)); !st) return st;
  Purge(s);
  return Status::Ok();
}

Status ApplySkinChanges(SkinSession& s) { return StoreEditedSkin(s, false); }

// The theme is read into a copy, so a failed read leaves s.skin untouched. BackgroundVisibility
// keeps the copy's value when the file lacks it.
Status ApplyTheme(SkinSession& s, const QString& themeName) {
  SkinSettings theme = s.skin;
  if (Status st = ReadSkinFile(s.where.ThemeFile(themeName), s.where.installFolder, theme); !st) return st;
  s.skin = theme;
  return StoreEditedSkin(s, true);
}

Result<FrequencyOutcome> ApplyThemeFrequency(SkinSession& s, const QString& chosen, const QString& opened) {
  // Equal captions return before anything is stored or purged.
  if (chosen == opened) return FrequencyOutcome::Unchanged;
  if (const auto frequency = ThemeFrequencyFromCaption(chosen)) {
    if (Status st = s.storeFrequency(ThemeFrequencyValue(*frequency)); !st) return st.error();
  }
  Purge(s);
  return FrequencyOutcome::Applied;
}

// The frequency goes first, so a failed store leaves the skin and its files as they were.
Status RestoreDefaultSkin(SkinSession& s) {
  if (Status st = s.storeFrequency(ThemeFrequencyValue(ThemeFrequency::PerMonth)); !st) return st;
  LoadDefaultSkin(s.skin, s.where.installFolder);
  if (Status st = WriteUserSkin(s, s.where.MonthSkinFile(s.displayedMonth)); !st) return st;
  if (Status st = WriteUserSkin(s, s.where.CurrentSkinFile()); !st) return st;
  Purge(s);
  return Status::Ok();
}

bool IsBlankThemeName(const QString& name) { return name.trimmed().isEmpty(); }

// A '/' would name a path below the themes folder, and "." or ".." would make ThemeFile name
// something other than a file in it.
bool IsValidThemeName(const QString& name) {
  return !IsBlankThemeName(name) && !name.contains('/') && !name.contains(QChar(0)) && name != "." && name != "..";
}

Status SaveTheme(const SkinLocations& where, const SkinSettings& skin, const QString& name) {
  // Checked again here so that callers other than the editor cannot write outside the themes
  // folder.
  if (!IsValidThemeName(name)) return MakeError(1, "A theme cannot be named \"" + name + "\".");
  QDir().mkpath(where.ThemesFolder());
  return WriteSkinFile(where.ThemeFile(name), where.installFolder, skin, SkinFileKind::Theme);
}

Status DeleteTheme(const SkinLocations& where, const QString& name) {
  if (!IsValidThemeName(name)) return MakeError(1, "There is no theme \"" + name + "\".");
  QFile file(where.ThemeFile(name));
  if (!file.remove()) return MakeError(1, "Cannot delete the theme " + name + ": " + file.errorString());
  return Status::Ok();
}

QStringList ListThemes(const SkinLocations& where) {
  QStringList names;
  const QDir dir(where.ThemesFolder());
  // Drops the four characters of ".thm" to leave the theme name.
  for (const QString& file : dir.entryList({"*.thm"}, QDir::Files)) names << file.left(file.size() - 4);
  SortForLists(names);
  return names;
}

void SortForLists(QStringList& names) {
  // Case is ignored first, and exact order only breaks ties: "banana", "apple", "Apple" sorts to
  // "Apple", "apple", "banana".
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
}

Status ApplyFont(SkinSession& s, SkinFontKind kind, const SkinFontChoice& font, LayoutClass layout,
                 bool perMonthShown) {
  SkinSettings& k = s.skin;
  switch (kind) {
    case SkinFontKind::Month:
      k.MonthFontName = font.name;
      // Unscaling undoes the layout scaling AtOpen applied, so the stored size is independent of
      // the layout.
      k.MonthFontSize = UnscaleMonthFontSize(font.size, layout);
      k.MonthFontBold = font.bold, k.MonthFontItalic = font.italic, k.MonthFontUnderline = font.underline;
      break;
    case SkinFontKind::Weekday:
      k.WeekdayFontName = font.name;
      k.WeekdayFontSize = UnscaleWeekdayFontSize(font.size, layout);
      k.WeekdayFontBold = font.bold, k.WeekdayFontItalic = font.italic, k.WeekdayFontUnderline = font.underline;
      break;
    case SkinFontKind::DayView:
      k.DayViewFontName = font.name;
      k.DayViewFontSize = font.size;
      k.DayViewFontBold = font.bold, k.DayViewFontItalic = font.italic, k.DayViewFontUnderline = font.underline;
      break;
  }
  // The month file is written only when the frequency list shows per-month themes; current.csk is
  // always written.
  if (perMonthShown) {
    if (Status st = WriteUserSkin(s, s.where.MonthSkinFile(s.displayedMonth)); !st) return st;
  }
  return WriteUserSkin(s, s.where.CurrentSkinFile());
}

}  // namespace brindale::skins
