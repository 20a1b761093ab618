#pragma once
// Which skin a displayed month shows, by the user's theme frequency.
#include <QDate>

#include "core/skins/skin_locations.h"
#include "core/skins/skin_settings.h"
#include "core/skins/theme_frequency.h"
#include "core/util/result.h"

namespace brindale::skins {

// The file the month's skin comes from, or "" for the built-in skin. The
// shipped themes are taken from the current year whatever year is shown.
QString MonthSkinSource(const SkinLocations& where, ThemeFrequency frequency, QDate month, QDate today);

// Fills `skin` for the month; a missing or unreadable file gives the
// built-in skin. Writes nothing.
void LoadMonthSkin(SkinSettings& skin, const SkinLocations& where, const QString& frequency, QDate month, QDate today);

// Fills `skin` for the month (a missing file gives the built-in skin) and
// rewrites the user's current.csk with it. The error is that of the write.
Status SelectMonthSkin(SkinSettings& skin, const SkinLocations& where, const QString& frequency, QDate month,
                       QDate today);

}  // namespace brindale::skins
