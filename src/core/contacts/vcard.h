#pragma once
// Contacts as vCard 4.0 (RFC 6350), one card per contact: the name, the
// nick name, every e-mail address, the phones, the home and office
// addresses, the company and title, the birthday, the web address and the
// notes. Lines end in CR LF and are folded at 75 octets.
#include <QByteArray>
#include <vector>

#include "core/entrybook/entry_book.h"

namespace brindale::contacts {

// `uid` (when given) is the card's UID, which a server keeps it by.
QByteArray ContactCard(const entrybook::EntryFields& contact, const QString& uid = {});
QByteArray ContactCards(const std::vector<entrybook::EntryFields>& contacts);

}  // namespace brindale::contacts
