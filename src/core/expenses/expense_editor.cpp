/*
 * Holds the form of one expense being added or edited and saves it to tblExpenses; `id_` of 0
 * means a new expense. NewExpense or EditExpense sets `id_` and the form. Save checks amount,
 * category and method in that order, then inserts or updates. After an insert it keeps the new
 * row's id, so a later Save updates that row. Also builds the category and method choices from the
 * fixed items followed by stored values.
 */
#include "core/expenses/expense_editor.h"

#include "core/expenses/money.h"
#include "core/ledger/ledger_range.h"
#include "core/storage/database.h"
#include "core/storage/db_datetime.h"

namespace brindale::expenses {
namespace {

// Case is ignored, so a stored "cash" is not listed beside "Cash".
bool InList(const QStringList& items, const QString& text) { return items.contains(text, Qt::CaseInsensitive); }

bool IsChequeWithNumber(const QString& method) {
  // Compares only the first seven characters: "Check #1042" matches, and "Check" alone does not.
  return method.left(7).compare(QStringLiteral("check #"), Qt::CaseInsensitive) == 0;
}

// The fixed items, then the stored values of `column` that `keep` lets through.
template <typename Keep>
Result<QStringList> Choices(storage::Database& db, const QString& column, const QStringList& fixed, Keep keep) {
  // The column name goes into the SQL text itself; callers pass only fixed column names.
  auto set = db.Query(QStringLiteral("SELECT DISTINCT %1 FROM tblExpenses WHERE %1 IS NOT NULL").arg(column));
  if (!set) return set.error();
  QStringList items = fixed;
  for (set->MoveFirst(); !set->Eof(); set->MoveNext()) {
    const QString value = set->Field(0).toString();
    // Stored values follow the fixed items in query order, and any already listed, ignoring case,
    // is skipped.
    if (keep(value) && !InList(items, value)) items << value;
  }
  return items;
}

}  // namespace

const QStringList& FixedCategories() {
  static const QStringList items = {
      QStringLiteral("Advertising"), QStringLiteral("Automotive"),      QStringLiteral("Commissions"),
      QStringLiteral("COGS"),        QStringLiteral("Dining"),          QStringLiteral("Dues"),
      QStringLiteral("Equipment"),   QStringLiteral("Insurance"),       QStringLiteral("Internet"),
      QStringLiteral("Inventory"),   QStringLiteral("Office Supplies"), QStringLiteral("Postage"),
      QStringLiteral("Rent"),        QStringLiteral("Taxes"),           QStringLiteral("Travel"),
      QStringLiteral("Utilities")};
  return items;
}

const QStringList& FixedMethods() {
  static const QStringList items = {QStringLiteral("Cash"), QStringLiteral("Check #"), QStringLiteral("Credit Card")};
  return items;
}

Result<QStringList> CategoryChoices(storage::Database& db) {
  return Choices(db, QStringLiteral("Category"), FixedCategories(), [](const QString& v) { return !v.isEmpty(); });
}

Result<QStringList> MethodChoices(storage::Database& db) {
  // Methods carrying a cheque number are left out, so each cheque does not become a choice of its
  // own.
  return Choices(db, QStringLiteral("Method"), FixedMethods(),
                 [](const QString& v) { return !v.isEmpty() && !IsChequeWithNumber(v); });
}

// Gives the list's own spelling ("cash" becomes "Cash"), or the text unchanged when no item
// matches.
QString ListSpelling(const QString& text, const QStringList& items) {
  for (const QString& item : items)
    if (item.compare(text, Qt::CaseInsensitive) == 0) return item;
  return text;
}

ExpenseEditor::ExpenseEditor(storage::Database& db) : db_(db) {}

void ExpenseEditor::NewExpense(QDate today) {
  id_ = 0;
  // A new form is dated today, with every other field empty.
  form_ = ExpenseForm{ledger::LongDateText(today), {}, {}, {}, {}};
}

Status ExpenseEditor::EditExpense(int expenseID) {
  auto set = db_.Query(QStringLiteral("SELECT \"Date\", Category, Method, Amount, Description FROM tblExpenses "
                                      "WHERE ExpenseID = ?"),
                       {expenseID});
  if (!set) return set.error();
  // When the row is gone, `id_` and the form keep their previous values.
  if (set->IsEmpty()) return MakeError(1, QStringLiteral("This expense no longer exists."), QStringLiteral("Error!"));
  id_ = expenseID;
  form_ = ExpenseForm{ledger::LongDateText(set->Field(0).toDateTime().date()), set->Field(1).toString(),
                      set->Field(2).toString(), AmountBoxText(CentsOfStored(set->Field(3))), set->Field(4).toString()};
  return Status::Ok();
}

QString ExpenseEditor::caption() const {
  return ledger::LedgerCaption(id_ == 0 ? QStringLiteral("Add Expense") : QStringLiteral("Edit Expense"));
}

SaveOutcome ExpenseEditor::Save(const ExpenseForm& form) {
  SaveOutcome outcome;
  const std::optional<Cents> amount = ParseAmount(form.amount);
  if (!amount)
    return Refused(outcome, ledger::InvalidEntry(QStringLiteral("Please enter a valid amount to continue.")),
                   ExpenseField::Amount, true);
  const QString category = form.category.trimmed();
  if (category.isEmpty())
    return Refused(outcome, ledger::InvalidEntry(QStringLiteral("Please select a category to continue.")),
                   ExpenseField::Category);
  const QString method = form.method.trimmed();
  if (method.isEmpty())
    return Refused(outcome, ledger::InvalidEntry(QStringLiteral("Please select a method to continue.")),
                   ExpenseField::Method);
  const QDate day = ledger::FromDateText(form.date);
  // Category and method are stored trimmed; the description is stored as typed.
  const QVariantList values = {storage::ToDbText(day), category, method, StoredDollars(*amount), form.description};
  const Status written =
      id_ == 0
          ? db_.Execute(QStringLiteral("INSERT INTO tblExpenses (\"Date\", Category, Method, Amount, Description) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        values)
          : db_.Execute(QStringLiteral("UPDATE tblExpenses SET \"Date\" = ?, Category = ?, Method = ?, Amount = ?, "
                                       "Description = ? WHERE ExpenseID = ?"),
                        QVariantList(values) << id_);
  if (!written) return Refused(outcome, MessageOfError(written.error(), UserMessage::Icon::Critical, {}));
  // From here on, a further Save of this editor updates the row just inserted.
  if (id_ == 0) id_ = static_cast<int>(db_.LastInsertId());
  outcome.ids = {id_};
  // The normalised amount text and the trimmed category and method are returned to be shown back
  // in their fields.
  outcome.texts = {{ExpenseField::Amount, AmountBoxText(*amount)},
                   {ExpenseField::Category, category},
                   {ExpenseField::Method, method}};
  // The form is kept as it was given, before trimming.
  form_ = form;
  return outcome;
}

}  // namespace brindale::expenses
