/*
 * Builds the password book's entry-book kind: a fixed table description plus two converters. One
 * converter seals each of the four secret columns under the book key on the way to storage, and
 * the other opens them on the way to the screen. SealClearEntries walks every row once and seals
 * any non-null value that does not yet carry the seal prefix. It does this inside one transaction,
 * which is committed only after every update has succeeded.
 */
#include "core/passbook/password_book.h"

#include "core/storage/database.h"

namespace brindale::passbook {
namespace {

// The order of this list is also the order of the query's columns after rowid, so SealClearEntries
// reads column i from field i + 1.
const QStringList& SealedColumns() {
  static const QStringList columns = {column::kUserName, column::kPassword, column::kUrl, column::kNotes};
  return columns;
}

entrybook::EntryBookKind MakeKind() {
  entrybook::EntryBookKind k;
  k.table = QStringLiteral("tblPasswords");
  k.keyColumn = column::kName;
  k.columns = SealedColumns();
  k.multiLineColumns = {column::kNotes};
  k.nameLength = 35;
  k.nameQuestion = QStringLiteral("Please enter a name for this password");
  k.nameTitle = QStringLiteral("Enter Password Name");
  k.nameTaken = {QStringLiteral("You already have a password with that name!"),
                 UserMessage::Icon::None,
                 QStringLiteral("Password already exists!"),
                 UserMessage::Buttons::Ok,
                 {}};
  k.deleteQuestion = YesNoQuestion(QStringLiteral("Are you sure you want to delete this entry?"),
                                   QStringLiteral("Delete Password?"), UserMessage::Icon::Question);
  k.discardQuestion =
      YesNoQuestion(QStringLiteral("Cancelling will discard any changed you made, do you want to proceed?"),
                    QStringLiteral("Discard Changes?"), UserMessage::Icon::Question);
  k.revertedStatus = QStringLiteral("Entry Reverted...");
  k.noKeepsChanges = true;
  return k;
}

}  // namespace

entrybook::EntryBookKind PasswordBookKind(const secrets::BookKey& key) {
  entrybook::EntryBookKind k = MakeKind();
  // A value without the seal prefix is shown as stored. A sealed value that does not open (wrong
  // key, damaged text, or sealed for another column) shows as an empty string.
  k.shown = [key](const QString& column, const QVariant& stored) -> QVariant {
    const QString text = stored.toString();
    if (!secrets::IsSealed(text)) return text;
    return secrets::OpenSealed(key, column, text).value_or(QString());
  };
  // Every save seals afresh, so even an unchanged value is stored with a new random nonce.
  k.stored = [key](const QString& column, const QVariant& shown) -> QVariant {
    return secrets::SealText(key, column, shown.toString());
  };
  return k;
}

Result<int> SealClearEntries(storage::Database& db, const secrets::BookKey& key) {
  auto rows = db.Query(QStringLiteral("SELECT rowid, \"%1\" FROM tblPasswords").arg(SealedColumns().join(u"\", \"")));
  if (!rows) return rows.error();
  storage::Transaction tx(db);
  int sealed = 0;
  // Each non-null clear value is rewritten by its rowid. For example, a row with a clear password
  // and a null URL adds 1 to the count for the password and skips the URL.
  for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
    for (int i = 0; i < SealedColumns().size(); ++i) {
      const QVariant value = rows->Field(i + 1);
      if (value.isNull() || secrets::IsSealed(value.toString())) continue;
      const QString& column = SealedColumns()[i];
      if (Status s = db.Execute(QStringLiteral("UPDATE tblPasswords SET \"%1\" = ? WHERE rowid = ?").arg(column),
                                {secrets::SealText(key, column, value.toString()), rows->Field(0)});
          !s)
        return s.error();
      ++sealed;
    }
  }
  // A failed update returns before this line, so the transaction is never committed in that case.
  if (Status s = tx.Commit(); !s) return s.error();
  return sealed;
}

}  // namespace brindale::passbook
