#pragma once
// Reading a contact from a vCard (4.0, RFC 6350; 3.0 as other programs
// still write it) into the address book's fields: the inverse of
// ContactCard for every field it writes, so a contact that travels to a
// server and back is the same. What the address book has no place for
// (a third phone of a kind, a country, a photo) is not kept.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

#include "core/contacts/vcard_text.h"
#include "core/entrybook/entry_book.h"
#include "core/util/result.h"

namespace brindale::contacts {

struct ReadCard {
  entrybook::EntryFields fields;  // as the address book shows them; the nick name under "display"
  QString uid;
};

// The first card in `data`; refused when there is none.
Result<ReadCard> ReadContactCard(const QByteArray& data);

// Where in a card's lines (their index in CardText::lines) each field was
// read from, so an edit can write a field back in its place.
struct FieldSources {
  // A column's property (the nick name's: NICKNAME): the one it was read
  // from, else the first of its kind that left it empty.
  QHash<QString, int> lines;
  std::vector<int> emails;  // the line of each address, in the list's order
  int formattedName = -1;   // the FN taken
};
// The card whose content lines are `lines`.
Result<ReadCard> ReadCardLines(const std::vector<CardLine>& lines, FieldSources* sources = nullptr);

}  // namespace brindale::contacts
