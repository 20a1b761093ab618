#pragma once
// Reading a contact from a vCard (4.0, RFC 6350; 3.0 as other programs
// still write it) into the address book's fields: the inverse of
// ContactCard for every field it writes, so a contact that travels to a
// server and back is the same. What the address book has no place for
// (a third phone of a kind, a country, a photo) is not kept.
#include <QByteArray>
#include <QString>

#include "core/entrybook/entry_book.h"
#include "core/util/result.h"

namespace brindale::contacts {

struct ReadCard {
  entrybook::EntryFields fields;  // as the address book shows them; the nick name under "display"
  QString uid;
};

// The first card in `data`; refused when there is none.
Result<ReadCard> ReadContactCard(const QByteArray& data);

}  // namespace brindale::contacts
