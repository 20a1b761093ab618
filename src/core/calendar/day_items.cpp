/*
 * Hit-tests a point against a region list; the first region containing it wins.
 */
#include "core/calendar/day_items.h"

namespace brindale::calendar {

int FindRegion(const std::vector<Clickable>& regions, QPoint p) {
  for (size_t i = 0; i < regions.size(); ++i)
    if (regions[i].Contains(p)) return static_cast<int>(i);
  return -1;
}

}  // namespace brindale::calendar
