#pragma once
// Contacts as vCard 4.0 (RFC 6350), one card per contact: the name, the
// nick name, every e-mail address, the phones, the home and office
// addresses, the company and title, the birthday, the web address and the
// notes. Lines end in CR LF and are folded at 75 octets. A birthday
// without a year is written as RFC 6350 writes one ("--MMDD").
#include <QByteArray>
#include <vector>

#include "core/entrybook/entry_book.h"

namespace brindale::contacts {

// `uid` (when given) is the card's UID, which a server keeps it by.
QByteArray ContactCard(const entrybook::EntryFields& contact, const QString& uid = {});
// Each card with a UID (address books such as khard refuse one without).
QByteArray ContactCards(const std::vector<entrybook::EntryFields>& contacts);

// The UID of a contact's card where nothing gave it one: the same for the
// same nick name, so cards exported again replace the first ones where
// they are read in rather than adding copies.
QString ContactUid(const entrybook::EntryFields& contact);

}  // namespace brindale::contacts
