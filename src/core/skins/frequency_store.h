#pragma once
// The theme frequency lives in column `skin` of the user's settings record.
#include <functional>

#include "core/skins/skin_operations.h"
#include "core/storage/record_set.h"

namespace brindale::skins {

inline constexpr char kFrequencyColumn[] = "skin";

QString ReadThemeFrequency(const storage::RecordSet& settings);
Status StoreThemeFrequency(storage::RecordSet& settings, const QString& value);

// A session whose frequency reads and writes that record.
SkinSession MakeSkinSession(SkinLocations where, SkinSettings& skin, QDate displayedMonth, int layoutWidth,
                            storage::RecordSet& settings);

}  // namespace brindale::skins
