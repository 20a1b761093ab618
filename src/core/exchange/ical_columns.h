#pragma once
// Brindale's own columns of an event (type, icon, colours, series, exact
// texts), which travel as X-BRINDALE- properties: read from the lines taken
// aside (ical_aside.h) or, where libical read them, from the event.
#include <libical/ical.h>

#include <QString>
#include <bitset>
#include <iterator>
#include <span>

#include "core/exchange/ical_aside.h"

namespace brindale::exchange {

struct BrindaleColumns {
  QString type, icon, foreColor, backColor, series, lineEnds, exactSummary, exactDetails;
  std::bitset<std::size(IcsAside::kNames)> seen;

  // The value of the one at `place` in IcsAside::kNames, unless one of that
  // name came first.
  void Put(int place, const QString& value);
};

BrindaleColumns ColumnsOf(std::span<const IcsAside::Line> aside);
BrindaleColumns ColumnsOf(icalcomponent* event);

}  // namespace brindale::exchange
