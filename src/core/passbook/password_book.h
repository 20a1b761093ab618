#pragma once
// Vaultrix, the password book: named log-in details in tblPasswords. The
// entries are plain text in the user database; the file is readable by its
// owner alone and the book opens only after the user's password is given.
#include "core/entrybook/entry_book.h"

namespace brindale::passbook {

namespace column {
inline const QString kName = QStringLiteral("passwordname");
inline const QString kUserName = QStringLiteral("UserName");
inline const QString kPassword = QStringLiteral("Password");
inline const QString kUrl = QStringLiteral("URL");
inline const QString kNotes = QStringLiteral("notes");
}  // namespace column

const entrybook::EntryBookKind& PasswordBookKind();

}  // namespace brindale::passbook
