#pragma once
// What an event row shows (its texts, colours, icon and time), spelt one way
// whether it was read from the user's rows or from iCalendar: no details is
// " ", colours belong to daily events (1 when unset), icons to special ones.
// The same event gives the same look on both sides, however a server
// spells it.
#include <QString>

#include "core/exchange/exchange_export.h"
#include "core/exchange/exchange_rows.h"

namespace brindale::exchange {

struct EventLook {
  QString type, description, details, time, foreColor, backColor, icon;

  // Everything but the time, for comparing two occurrences' texts.
  bool SameTexts(const EventLook& other) const;
  // One line holding all of it.
  QString Line() const;
};

EventLook LookOf(const StoredEvent& e);
EventLook LookOf(const ImportRow& r);

}  // namespace brindale::exchange
