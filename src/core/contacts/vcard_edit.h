#pragma once
// A contact's card as a server holds it, edited here: what the address
// book has no box for (a photo, a second phone or address of a kind, the
// country, categories, other programs' X- properties, property groups,
// parameters, the card's version and folding) stays as the server wrote it.
#include <QByteArray>
#include <QDateTime>

#include "core/entrybook/entry_book.h"
#include "core/util/result.h"

namespace brindale::contacts {

// The card the server holds (`kept`, as last agreed with it) with the
// contact's fields as they are here now: only the properties whose field
// changed are rewritten, each in place of the one it was read from (a new
// one is added beside those of its name, a cleared one dropped with the
// X- lines of its group); everything else stays byte for byte. REV, where
// the card has one, becomes `revised`. `kept` itself when nothing changed.
//
// The card read back gives the fields as a card Brindale writes gives
// them (the sync's digest); refused with the reason where it cannot, as
// when a cleared phone, address, note or birthday has a second one of its
// kind behind it that would show in its place.
Result<QByteArray> EditContactCard(const QByteArray& kept, const entrybook::EntryFields& now,
                                   const QDateTime& revised = QDateTime::currentDateTimeUtc());

}  // namespace brindale::contacts
