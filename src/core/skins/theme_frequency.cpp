/*
 * One table links each frequency to its stored value and its list caption; lookups index it by
 * enum value or scan it for an exact text match.
 */
#include "core/skins/theme_frequency.h"

#include <QLocale>

#include "core/skins/skin_locations.h"

namespace brindale::skins {
namespace {

struct FrequencyText {
  ThemeFrequency frequency;
  const char* value;
  const char* caption;
};

constexpr FrequencyText kTexts[] = {
    {ThemeFrequency::PerMonth, "default", "Use different theme for each month"},
    {ThemeFrequency::Brindale, "brindale", "Use Brindale monthly themes"},
    {ThemeFrequency::Current, "current", "Use current settings for all months"},
    {ThemeFrequency::Disable, "disable", "Disable themes (always use default)"},
};

// Indexing by the enum's integer requires the rows of kTexts to stay in enum order.
const FrequencyText& TextOf(ThemeFrequency f) { return kTexts[int(f)]; }

}  // namespace

// Matching is case-sensitive, so "Default" parses as Disable.
ThemeFrequency ParseThemeFrequency(const QString& value) {
  for (const FrequencyText& t : kTexts)
    if (value == QLatin1String(t.value)) return t.frequency;
  return ThemeFrequency::Disable;
}

QString ThemeFrequencyValue(ThemeFrequency frequency) { return QString::fromLatin1(TextOf(frequency).value); }

QString ThemeFrequencyCaption(ThemeFrequency frequency) { return QString::fromLatin1(TextOf(frequency).caption); }

// Unlike parsing, an unknown caption gives nullopt rather than Disable, so callers can tell a
// known entry from a foreign one.
std::optional<ThemeFrequency> ThemeFrequencyFromCaption(const QString& caption) {
  for (const FrequencyText& t : kTexts)
    if (caption == QLatin1String(t.caption)) return t.frequency;
  return std::nullopt;
}

// The C locale keeps the abbreviation English under any user locale: month 3 of year Y gives
// "Brindale-Mar-Y".
QString ShippedThemeName(int month, int year) {
  return "Brindale-" + QLocale::c().monthName(month, QLocale::ShortFormat) + "-" + QString::number(year);
}

}  // namespace brindale::skins
