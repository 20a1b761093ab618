#pragma once
// The per-user choice of where a displayed month takes its skin from, kept
// as text in the `skin` column of the user's settings record.
#include <QString>
#include <optional>

namespace brindale::skins {

enum class ThemeFrequency {
  PerMonth,  // "default": the user's MMYYYY.csk of that month
  Brindale,  // "brindale": the shipped monthly theme of this year
  Current,   // "current": the user's current.csk for all months
  Disable,   // "disable", and any unknown value: the built-in skin
};

// Exact comparison; anything unknown (an empty value too) is Disable.
ThemeFrequency ParseThemeFrequency(const QString& value);
QString ThemeFrequencyValue(ThemeFrequency frequency);

// The entries of the skin editor's frequency list, in this order.
QString ThemeFrequencyCaption(ThemeFrequency frequency);
std::optional<ThemeFrequency> ThemeFrequencyFromCaption(const QString& caption);
inline constexpr ThemeFrequency kThemeFrequencies[] = {ThemeFrequency::PerMonth, ThemeFrequency::Brindale,
                                                       ThemeFrequency::Current, ThemeFrequency::Disable};

}  // namespace brindale::skins
