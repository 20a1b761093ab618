#pragma once
// A change made here to an event another calendar program wrote, said in
// that program's own text. The server's copy keeps what Brindale has no
// place for (an end, a zone, a place, alarms, guests, an all-day span, a
// rule without end, properties it does not know); only what the user's rows
// changed is written into it: subject, details, type, colours and icon,
// the start (in the event's own zone), occurrences removed (EXDATE), added
// (RDATE) or changed (an override of the place they stand for).
#include <QByteArray>
#include <QDateTime>
#include <vector>

#include "core/exchange/exchange_export.h"
#include "core/util/result.h"

namespace brindale::exchange {

// `kept`: the calendar resource as last agreed with the server; `rows`: the
// item's rows here now. Refused with the reason where the change cannot be
// said in the kept text so that reading it gives back exactly `rows` (the
// caller then writes the item as Brindale holds it).
Result<QByteArray> EditIcsItem(const QByteArray& kept, const std::vector<StoredEvent>& rows, const QDateTime& stamp);

}  // namespace brindale::exchange
