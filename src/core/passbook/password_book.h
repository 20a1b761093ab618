#pragma once
// Vaultrix, the password book: named log-in details in tblPasswords. Each
// entry's user name, password, address and notes are sealed under the
// user's book key; the entry's name stays readable, as it is the list and
// the key the entries are found by.
#include "core/entrybook/entry_book.h"
#include "core/secrets/book_key.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::passbook {

namespace column {
inline const QString kName = QStringLiteral("passwordname");
inline const QString kUserName = QStringLiteral("UserName");
inline const QString kPassword = QStringLiteral("Password");
inline const QString kUrl = QStringLiteral("URL");
inline const QString kNotes = QStringLiteral("notes");
}  // namespace column

// The book's kind with its values sealed and opened under `key`. A value
// still in the clear is shown as it is; one that does not open under the
// key shows empty.
entrybook::EntryBookKind PasswordBookKind(const secrets::BookKey& key);

// Seals every value still in the clear (rows of the older program, rows
// added by other means). Tells how many values were sealed.
Result<int> SealClearEntries(storage::Database& db, const secrets::BookKey& key);

}  // namespace brindale::passbook
