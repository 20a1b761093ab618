/*
 * Fills Brindale's columns of one event from X-BRINDALE- values, read either from the lines
 * IcsAside took aside or from the X properties libical parsed. Both paths give Put the same place
 * in IcsAside::kNames and an unescaped text, and Put keeps the first value for each place.
 */
#include "core/exchange/ical_columns.h"

#include <algorithm>

#include "core/exchange/ical_support.h"

namespace brindale::exchange {

void BrindaleColumns::Put(int place, const QString& value) {
  // kFields lists the members in the order of kNames, so a place in one names the member in the
  // other; the static_assert keeps the two lengths equal.
  static constexpr QString BrindaleColumns::*kFields[] = {
      &BrindaleColumns::type,         &BrindaleColumns::icon,        &BrindaleColumns::foreColor,
      &BrindaleColumns::backColor,    &BrindaleColumns::series,      &BrindaleColumns::lineEnds,
      &BrindaleColumns::exactSummary, &BrindaleColumns::exactDetails};
  static_assert(std::size(kFields) == std::size(IcsAside::kNames));
  if (place < 0 || seen[size_t(place)]) return;
  this->*kFields[place] = value;
  seen.set(size_t(place));
}

BrindaleColumns ColumnsOf(std::span<const IcsAside::Line> aside) {
  BrindaleColumns c;
  for (const IcsAside::Line& line : aside) c.Put(line.name, UnescapeIcsText(QString::fromUtf8(line.value)));
  return c;
}

BrindaleColumns ColumnsOf(icalcomponent* event) {
  BrindaleColumns c;
  const auto* names = std::begin(IcsAside::kNames);
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
    const char* name = icalproperty_get_x_name(p);
    if (!name) continue;
    const auto* found =
        std::find_if(names, std::end(IcsAside::kNames), [&](const char* n) { return qstricmp(name, n) == 0; });
    if (found == std::end(IcsAside::kNames)) continue;
    const char* value = icalproperty_get_x(p);
    c.Put(int(found - names), UnescapeIcsText(value ? QString::fromUtf8(value) : QString()));
  }
  return c;
}

}  // namespace brindale::exchange
