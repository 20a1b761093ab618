/*
 * Keeps the theme frequency as text in the settings record and builds skin sessions whose reader
 * and writer go through that record.
 */
#include "core/skins/frequency_store.h"

namespace brindale::skins {

QString ReadThemeFrequency(const storage::RecordSet& settings) { return settings.Field(kFrequencyColumn).toString(); }

Status StoreThemeFrequency(storage::RecordSet& settings, const QString& value) {
  if (Status st = settings.Edit(); !st) return st;
  // A failed field write cancels the open edit before its error is returned, so nothing half-set
  // reaches Update.
  if (Status st = settings.SetField(kFrequencyColumn, value); !st) {
    settings.CancelUpdate();
    return st;
  }
  return settings.Update();
}

SkinSession MakeSkinSession(SkinLocations where, SkinSettings& skin, QDate displayedMonth, int layoutWidth,
                            storage::RecordSet& settings) {
  // Both lambdas capture `settings` by reference, so the record must outlive the session.
  return SkinSession{std::move(where),
                     skin,
                     displayedMonth,
                     layoutWidth,
                     [&settings] { return ReadThemeFrequency(settings); },
                     [&settings](const QString& v) { return StoreThemeFrequency(settings, v); }};
}

}  // namespace brindale::skins
