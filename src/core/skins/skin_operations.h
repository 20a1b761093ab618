#pragma once
// What the skin editor does once the user has confirmed: every operation
// writes the skin files and empties the month graphics it made stale. The
// questions (skin_messages.h), re-showing the month and closing windows are
// the windows' part.
#include <QDate>
#include <QStringList>
#include <functional>

#include "core/skins/month_layout.h"
#include "core/skins/skin_locations.h"
#include "core/skins/skin_settings.h"
#include "core/skins/theme_frequency.h"
#include "core/util/result.h"

namespace brindale::skins {

struct SkinSession {
  SkinLocations where;
  SkinSettings& skin;
  QDate displayedMonth;
  int layoutWidth = 1024;
  // The `skin` column of the user's settings record.
  std::function<QString()> readFrequency;
  std::function<Status(const QString&)> storeFrequency;

  ThemeFrequency Frequency() const { return ParseThemeFrequency(readFrequency()); }
};

// Changes to the skin need a frequency that reads the user's own files.
bool FrequencyBlocksSkinChanges(ThemeFrequency frequency);

// The user agreed to per-month themes: store "default" and purge the cache.
Status SwitchToPerMonthThemes(SkinSession& s);

// The editor's colours and pictures are already in s.skin.
Status ApplySkinChanges(SkinSession& s);

// Reads skin/themes/NAME.thm into s.skin and stores it like an edit.
Status ApplyTheme(SkinSession& s, const QString& themeName);

enum class FrequencyOutcome { Unchanged, Applied };
// chosen and opened are entries of the frequency list; an entry that is no
// known caption stores nothing but still purges.
Result<FrequencyOutcome> ApplyThemeFrequency(SkinSession& s, const QString& chosen, const QString& opened);

// Per-month frequency, the built-in skin for the displayed month and
// current.csk; other months' files stay as they are.
Status RestoreDefaultSkin(SkinSession& s);

// A blank answer to the name question does nothing; a name that would leave
// the themes folder (or is no file name) is refused.
bool IsBlankThemeName(const QString& name);
bool IsValidThemeName(const QString& name);
Status SaveTheme(const SkinLocations& where, const SkinSettings& skin, const QString& name);
Status DeleteTheme(const SkinLocations& where, const QString& name);
QStringList ListThemes(const SkinLocations& where);  // names without ".thm", sorted

// The order of the skin windows' lists: letter case ignored, then exact.
void SortForLists(QStringList& names);

enum class SkinFontKind { Month, Weekday, DayView };
struct SkinFontChoice {
  QString name;
  int size = 0;  // as chosen in the current layout
  bool bold = false;
  bool italic = false;
  bool underline = false;
};
// Month and weekday sizes are stored at the 1600 scale. perMonthShown: the
// editor's frequency list shows its first entry.
Status ApplyFont(SkinSession& s, SkinFontKind kind, const SkinFontChoice& font, LayoutClass layout, bool perMonthShown);

}  // namespace brindale::skins
