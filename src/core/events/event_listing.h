#pragma once
// Every daily and special event of a span of days, shown or not, for the
// command line's listing: one entry per stored occurrence, in time order.
#include <QDate>
#include <vector>

#include "core/calendar/event_records.h"
#include "core/util/result.h"

namespace brindale::events {

// The rows whose time falls on a day from first to last, ordered by time,
// equal times by EventID.
Result<std::vector<calendar::EventRecord>> ReadEventsBetween(storage::Database& db, QDate first, QDate last);

}  // namespace brindale::events
