#include "core/passbook/password_book.h"

namespace brindale::passbook {
namespace {

entrybook::EntryBookKind MakeKind() {
  entrybook::EntryBookKind k;
  k.table = QStringLiteral("tblPasswords");
  k.keyColumn = column::kName;
  k.columns = {column::kUserName, column::kPassword, column::kUrl, column::kNotes};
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

const entrybook::EntryBookKind& PasswordBookKind() {
  static const entrybook::EntryBookKind kind = MakeKind();
  return kind;
}

}  // namespace brindale::passbook
