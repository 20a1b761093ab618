/*
 * Tests money handling and the expense and mileage ledgers. Amounts are parsed to whole cents and
 * written back as dollars. The expense and trip editors validate and save, and offer lookup lists.
 * The expense and trip listings are checked for year-to-date and overall totals and for their
 * report filters. AddExpense and AddTrip drive an editor the way its window would: start a new
 * record for a day, change the form, save, and return the first id, or 0.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/expenses/expense_editor.h"
#include "core/expenses/expense_list.h"
#include "core/expenses/money.h"
#include "core/mileage/trip_editor.h"
#include "core/mileage/trip_list.h"
#include "support/calendar_test_db.h"

namespace brindale {
namespace {

using expenses::Cents;
using expenses::ExpenseReport;
using ledger::DateRange;

// The listings count 2026 as this year.
const QDate kToday(2026, 12, 13);

int AddExpense(test::CalendarDb& cal, QDate day, const QString& category, const QString& amount,
               const QString& method = QStringLiteral("Cash")) {
  expenses::ExpenseEditor editor(cal.db());
  editor.NewExpense(day);
  // Starts from the editor's own form, so fields that NewExpense filled in, such as the date, are
  // kept.
  expenses::ExpenseForm form = editor.form();
  form.category = category;
  form.method = method;
  form.amount = amount;
  const SaveOutcome out = editor.Save(form);
  EXPECT_TRUE(out.saved()) << amount.toStdString();
  return out.ids.empty() ? 0 : out.ids.front();
}

int AddTrip(test::CalendarDb& cal, QDate day, const QString& from, const QString& to, const QString& miles) {
  mileage::TripEditor editor(cal.db());
  editor.NewMiles(day);
  mileage::TripForm form = editor.form();
  form.from = from;
  form.to = to;
  form.miles = miles;
  const SaveOutcome out = editor.Save(form);
  EXPECT_TRUE(out.saved());
  return out.ids.empty() ? 0 : out.ids.front();
}

// Blanks, "$" and thousands commas are dropped. Amounts round to the nearest cent, half a cent up:
// 0.005 gives 1 and 0.0049 gives 0. "1,23", letters, exponents and the 14-digit amount are
// refused.
TEST(Money, AmountsAreReadToTheCentAndWrittenInBothFormats) {
  const struct {
    const char* typed;
    std::optional<Cents> cents;
  } amounts[] = {{"12", 1200},
                 {" 12.5 ", 1250},
                 {"$1,234.56", 123456},
                 {"-3.10", -310},
                 {".99", 99},
                 {"0.005", 1},
                 {"0.0049", 0},
                 {"1,23", std::nullopt},
                 {"12abc", std::nullopt},
                 {"", std::nullopt},
                 {"$", std::nullopt},
                 {"1e3", std::nullopt},
                 {"99999999999999", std::nullopt}};
  for (const auto& a : amounts) EXPECT_EQ(expenses::ParseAmount(a.typed), a.cents) << a.typed;

  // The minus sign goes before "$", and there are always two decimals. Grouping only adds commas.
  const struct {
    Cents cents;
    const char* plain;
    const char* grouped;
  } texts[] = {{0, "$0.00", "$0.00"},
               {5, "$0.05", "$0.05"},
               {123456789, "$1234567.89", "$1,234,567.89"},
               {-500, "-$5.00", "-$5.00"},
               {100000, "$1000.00", "$1,000.00"}};
  for (const auto& t : texts) {
    EXPECT_EQ(expenses::DollarText(t.cents, false), t.plain);
    EXPECT_EQ(expenses::DollarText(t.cents, true), t.grouped);
  }
}

// The amount is checked first, then the category, then the method, so each row fails at the first
// bad field. Text of blanks alone counts as empty. Focus names the field to return to.
TEST(ExpenseEditor, SaveRefusesInTheOrderOfTheFieldsAndKeepsNothing) {
  test::CalendarDb cal;
  expenses::ExpenseEditor editor(cal.db());
  editor.NewExpense(kToday);
  EXPECT_EQ(editor.form().date, "12/13/2026");
  EXPECT_EQ(editor.caption(), "Add Expense -- Brindale v 2.5");
  const struct {
    const char* amount;
    const char* category;
    const char* method;
    const char* text;
    QString focus;
  } refusals[] = {
      {"ten", "", "", "Please enter a valid amount to continue.", expenses::ExpenseField::Amount},
      {"10", "  ", "", "Please select a category to continue.", expenses::ExpenseField::Category},
      {"10", "Travel", " ", "Please select a method to continue.", expenses::ExpenseField::Method},
  };
  for (const auto& r : refusals) {
    expenses::ExpenseForm form = editor.form();
    form.amount = r.amount;
    form.category = r.category;
    form.method = r.method;
    const SaveOutcome out = editor.Save(form);
    ASSERT_FALSE(out.saved());
    EXPECT_EQ(out.refusal->text, r.text);
    EXPECT_EQ(out.refusal->title, "Invalid Entry");
    EXPECT_EQ(out.focus, r.focus);
  }
  EXPECT_EQ(cal.db().Scalar(QStringLiteral("SELECT count(*) FROM tblExpenses"))->toInt(), 0);
}

TEST(ExpenseEditor, AStoredExpenseOpensAsSavedAndAnEditReplacesIt) {
  test::CalendarDb cal;
  const int id = AddExpense(cal, QDate(2026, 3, 4), QStringLiteral("O'Hare parking"), QStringLiteral("$1,234.5"),
                            QStringLiteral("Check # 1001"));
  expenses::ExpenseEditor editor(cal.db());
  ASSERT_TRUE(editor.EditExpense(id).ok());
  EXPECT_EQ(editor.caption(), "Edit Expense -- Brindale v 2.5");
  // An edit shows the date as MM/dd/yyyy and the amount normalized, so "$1,234.5" becomes
  // "1234.50".
  EXPECT_EQ(editor.form(), (expenses::ExpenseForm{"03/04/2026", "O'Hare parking", "Check # 1001", "1234.50", ""}));
  expenses::ExpenseForm form = editor.form();
  form.amount = "7";
  form.description = "two\nlines";
  // Save returns the form's text per field, normalized, so "7" becomes "7.00".
  EXPECT_EQ(editor.Save(form).Text(expenses::ExpenseField::Amount), "7.00");
  ASSERT_TRUE(editor.EditExpense(id).ok());
  EXPECT_EQ(editor.form().amount, "7.00");
  EXPECT_EQ(editor.form().description, "two\nlines");
  // The edit replaced the row instead of adding one.
  EXPECT_EQ(cal.db().Scalar(QStringLiteral("SELECT count(*) FROM tblExpenses"))->toInt(), 1);
  EXPECT_FALSE(editor.EditExpense(id + 1).ok());
}

// The stored "travel" and "cash" fold into the list's own spellings, while "Gifts" and "PayPal"
// are appended. "Check # 1001" adds nothing, since the method list only has "Check #".
TEST(ExpenseChoices, StoredValuesFollowTheFixedOnesButNotACheckNumber) {
  test::CalendarDb cal;
  AddExpense(cal, kToday, QStringLiteral("travel"), "1", QStringLiteral("Check # 1001"));
  AddExpense(cal, kToday, QStringLiteral("Gifts"), "1", QStringLiteral("PayPal"));
  AddExpense(cal, kToday, QStringLiteral("Gifts"), "1", QStringLiteral("cash"));
  const QStringList categories = *expenses::CategoryChoices(cal.db());
  EXPECT_EQ(categories.size(), 17);
  EXPECT_EQ(categories.last(), "Gifts");
  EXPECT_EQ(*expenses::MethodChoices(cal.db()), (QStringList{"Cash", "Check #", "Credit Card", "PayPal"}));
  // ListSpelling returns the list's spelling for a match that ignores case, and otherwise the text
  // unchanged.
  EXPECT_EQ(expenses::ListSpelling("travel", categories), "Travel");
  EXPECT_EQ(expenses::ListSpelling("Travels", categories), "Travels");
}

TEST(ExpenseList, TotalsCountThisYearAndEverythingShownAndADeleteWritesThemPlain) {
  test::CalendarDb cal;
  AddExpense(cal, QDate(2025, 12, 31), QStringLiteral("Travel"), "2000");
  const int thisYear = AddExpense(cal, QDate(2026, 1, 1), QStringLiteral("Travel"), "1500.25");
  AddExpense(cal, QDate(2026, 2, 1), QStringLiteral("Dining"), "20");
  auto listing = expenses::ListExpenses(cal.db(), std::nullopt, kToday);
  ASSERT_TRUE(listing.ok());
  EXPECT_EQ(listing->caption, "Currently Displaying - All Expenses");
  // Year to date counts only 2026: 1500.25 + 20 = 1520.25. The total adds 2000, giving 3520.25.
  EXPECT_EQ(listing->YtdText(), "$1,520.25");
  EXPECT_EQ(listing->TotalText(), "$3,520.25");
  // Cells use the plain form, "$2000.00", while the totals above are grouped.
  EXPECT_EQ(expenses::ExpenseCells(listing->rows.front()),
            (QStringList{"12/31/2025", "Travel", "", "$2000.00", "Cash"}));
  ASSERT_TRUE(expenses::DeleteExpense(cal.db(), thisYear).ok());
  // Remove only updates the listing held in memory; the database row was deleted above. Afterwards
  // the totals read without grouping: $20.00 and $2020.00.
  listing->Remove(thisYear, kToday.year());
  EXPECT_EQ(listing->YtdText(), "$20.00");
  EXPECT_EQ(listing->TotalText(), "$2020.00");
  EXPECT_EQ(expenses::ListExpenses(cal.db(), std::nullopt, kToday)->rows.size(), 2u);
}

// The filter values are bound, so an apostrophe or "x' OR '1'='1" matches only its own row. A
// category match ignores case: "travel" finds Travel. Method Cash over all time sums 1 + 2 + 8 =
// 11.
TEST(ExpenseList, ReportsFilterByBoundValuesAndNameWhatTheyShow) {
  test::CalendarDb cal;
  AddExpense(cal, QDate(2026, 5, 1), QStringLiteral("Travel"), "1");
  AddExpense(cal, QDate(2025, 5, 1), QStringLiteral("Travel"), "2");
  AddExpense(cal, QDate(2026, 5, 2), QStringLiteral("Joe's Diner"), "4", QStringLiteral("Credit Card"));
  AddExpense(cal, QDate(2026, 5, 3), QStringLiteral("x' OR '1'='1"), "8");
  using F = ExpenseReport::Filter;
  const struct {
    ExpenseReport report;
    const char* caption;
    const char* total;
  } reports[] = {
      {{F::Category, "travel", {DateRange::ThisYear, {}, {}}},
       "Currently Displaying - Category: travel from this year",
       "$1.00"},
      {{F::Category, "Travel", {DateRange::LastYear, {}, {}}},
       "Currently Displaying - Category: Travel from last year",
       "$2.00"},
      {{F::Method, "Cash", {DateRange::AllTime, {}, {}}}, "Currently Displaying - Method: Cash All Time", "$11.00"},
      {{F::Category, "Joe's Diner", {DateRange::AllTime, {}, {}}},
       "Currently Displaying - Category: Joe's Diner All Time",
       "$4.00"},
      {{F::Category, "x' OR '1'='1", {DateRange::AllTime, {}, {}}},
       "Currently Displaying - Category: x' OR '1'='1 All Time",
       "$8.00"},
      {{F::None, "", {DateRange::Custom, QDate(2026, 5, 2), QDate(2026, 5, 2)}},
       "Currently Displaying - All Expenses from 05/02/26 to 05/02/26",
       "$4.00"},
  };
  for (const auto& r : reports) {
    auto listing = expenses::ListExpenses(cal.db(), r.report, kToday);
    ASSERT_TRUE(listing.ok());
    EXPECT_EQ(listing->caption, r.caption);
    EXPECT_EQ(listing->TotalText(), r.total) << r.caption;
  }
  // No filter over all time means there is no report, and everything is shown.
  EXPECT_FALSE(expenses::ReportToShow({F::None, "", {DateRange::AllTime, {}, {}}}).has_value());
  // A start date after the end date is refused; equal dates are accepted.
  const auto backwards = ledger::RangeRefusal({DateRange::Custom, QDate(2026, 5, 3), QDate(2026, 5, 2)});
  ASSERT_TRUE(backwards.has_value());
  EXPECT_EQ(backwards->text, "The start date must be less than or equal to the end date to continue.");
  EXPECT_FALSE(ledger::RangeRefusal({DateRange::Custom, QDate(2026, 5, 2), QDate(2026, 5, 2)}).has_value());
}

// Uses a fixed seed for repeatable amounts of 1 to 99999 cents, stored through StoredDollars.
// Every row is dated 2026, so both totals must equal the integer sum exactly. One transaction
// holds all 10000 inserts.
TEST(ExpenseList, TheTotalOfTenThousandExpensesIsTheirExactSum) {
  test::CalendarDb cal;
  std::mt19937 random(27);
  std::uniform_int_distribution<Cents> cents(1, 99999);
  Cents sum = 0;
  storage::Transaction tx(cal.db());
  for (int i = 0; i < 10000; ++i) {
    const Cents amount = cents(random);
    sum += amount;
    ASSERT_TRUE(cal.db()
                    .Execute(QStringLiteral("INSERT INTO tblExpenses (\"Date\", Category, Amount, Method) "
                                            "VALUES ('2026-01-02 00:00:00', 'Dues', ?, 'Cash')"),
                             {expenses::StoredDollars(amount)})
                    .ok());
  }
  ASSERT_TRUE(tx.Commit().ok());
  const auto listing = expenses::ListExpenses(cal.db(), std::nullopt, kToday);
  EXPECT_EQ(listing->totals.total, sum);
  EXPECT_EQ(listing->totals.ytd, sum);
}

TEST(TripEditor, MilesMustBeANumberAndAnEarlierTripFillsThem) {
  test::CalendarDb cal;
  mileage::TripEditor editor(cal.db());
  editor.NewMiles(kToday);
  EXPECT_EQ(editor.caption(), "Add Trip -- Brindale v 2.5");
  mileage::TripForm form = editor.form();
  form.miles = "far";
  const SaveOutcome refused = editor.Save(form);
  ASSERT_FALSE(refused.saved());
  EXPECT_EQ(refused.refusal->text, "Please enter a valid numeric value to continue.");
  EXPECT_EQ(refused.focus, mileage::TripField::Miles);

  AddTrip(cal, QDate(2026, 1, 5), "Home", "O'Brien's Office", "12.5");
  AddTrip(cal, QDate(2026, 1, 6), "", "", "3");  // From and To may stay empty
  const struct {
    const char* from;
    const char* to;
    std::optional<QString> miles;
  } lookups[] = {
      {"home", "o'brien's office", "12.5"}, {"O'Brien's Office", "Home", std::nullopt}, {"Home", " ", std::nullopt}};
  for (const auto& l : lookups) EXPECT_EQ(*mileage::EarlierTripMiles(cal.db(), l.from, l.to), l.miles) << l.from;
  // The empty From and To of the second trip are not offered as choices.
  EXPECT_EQ(*mileage::FromChoices(cal.db()), QStringList{"Home"});
  EXPECT_EQ(*mileage::ToChoices(cal.db()), QStringList{"O'Brien's Office"});
}

TEST(TripList, LastYearsTripCountsOnlyInTheTotalAndReportsNameTheirRange) {
  test::CalendarDb cal;
  AddTrip(cal, QDate(2025, 7, 1), "A", "B", "100");
  const int id = AddTrip(cal, QDate(2026, 7, 1), "B", "C", "20.25");
  auto all = mileage::ListTrips(cal.db(), std::nullopt, kToday);
  EXPECT_EQ(all->caption, "Currently Displaying - All Miles Traveled");
  // Miles are shown with one decimal: 20.25 shows as "20.3", and 100 + 20.25 = 120.25 shows as
  // "120.3".
  EXPECT_EQ(all->YtdText(), "20.3");
  EXPECT_EQ(all->TotalText(), "120.3");
  EXPECT_EQ(mileage::TripCells(all->rows.back()), (QStringList{"7/1/2026", "B", "C", "", "20.3"}));
  // This only changes the listing in memory; it leaves year to date 0.0 and the total 100.0.
  all->Remove(id, kToday.year());
  EXPECT_EQ(all->YtdText(), "0.0");
  EXPECT_EQ(all->TotalText(), "100.0");
  const auto last = mileage::ListTrips(cal.db(), ledger::RangeChoice{DateRange::LastYear, {}, {}}, kToday);
  EXPECT_EQ(last->caption, "Currently displaying miles traveled from last year");
  EXPECT_EQ(last->rows.size(), 1u);
  // A listing of last year's trips still has nothing in this year's total.
  EXPECT_EQ(last->YtdText(), "0.0");
}

}  // namespace
}  // namespace brindale
