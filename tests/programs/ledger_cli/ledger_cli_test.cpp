// brindale-cli expenses, trips, distance and areacode as processes on a
// throw-away install with the reference database the build makes.
#include <QFile>
#include <gtest/gtest.h>

#include "core/storage/database.h"
#include "support/cli_run.h"
#include "support/reference_database.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

// Each test gets a fresh install with one user, "ann", whose database handle is kept for Sql. The
// shared reference database is copied into the install so that distance and areacode have cities
// and codes to look up.
class LedgerCli : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = storage::Database::Open(install_.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    db_ = *db;
    // QFile::copy does not overwrite an existing file, so this also fails if the install already
    // holds a reference database.
    ASSERT_TRUE(QFile::copy(test::SharedReferencePath(), install_.paths().ReferenceDatabase()));
  }
  // `args` is taken by value, so appending --install changes only this copy and not the caller's
  // list. Every command then works on this install and on no other.
  test::CliRun Run(const QString& subcommand, QStringList args) const {
    return test::RunCli(subcommand, args << "--install" << install_.root());
  }
  // An ASSERT inside a void helper returns from the helper only, not from the test. The SQL text
  // is printed when it fails.
  void Sql(const QString& sql) { ASSERT_TRUE(db_->Execute(sql).ok()) << sql.toStdString(); }

  test::TempInstall install_;
  std::shared_ptr<storage::Database> db_;
};

TEST_F(LedgerCli, ListsExpensesAndTripsWithTheirTotalsAsTextAndCsv) {
  // The first category holds a quote (doubled for SQL) and a comma, so CSV output must quote it.
  // The two Travel rows sum to 0.10 + 0.20 = $0.30.
  Sql("INSERT INTO tblExpenses (\"Date\", Category, Description, Amount, Method) VALUES "
      "('2001-02-03 00:00:00', 'Joe''s, Diner', 'lunch', 1234.5, 'Cash'),"
      "('2001-03-04 00:00:00', 'Travel', 'train', 0.1, 'Credit Card'),"
      "('2001-03-05 00:00:00', 'Travel', 'bus', 0.2, 'Cash')");
  // Text output rounds these 12.25 miles to 12.3, while CSV keeps 12.25. The empty description
  // leaves the text line ending in a tab.
  Sql("INSERT INTO tblMiles (\"Date\", FromLocation, ToLocation, Description, Amount) VALUES "
      "('2001-02-03 00:00:00', 'Home', 'Office', '', 12.25)");
  // An empty `out` means only the exit code is checked. "travel" matches the category 'Travel',
  // and "boston" and " chicago, il" resolve to the same cities as the full names.
  const struct {
    const char* command;
    QStringList args;
    QString out;
  } cases[] = {
      {"expenses",
       {"--user", "ann", "--category", "travel"},
       "2001-03-04\tTravel\t$0.10\tCredit Card\ttrain\n2001-03-05\tTravel\t$0.20\tCash\tbus\n"
       "YTD Expenses Displayed: $0.00\nTotal Expenses Displayed: $0.30\n"},
      {"expenses",
       {"--user", "ann", "--from", "2001-02-01", "--to", "2001-02-28", "--csv"},
       "Date,Category,Description,Amount,Method\n2001-02-03,\"Joe's, Diner\",lunch,1234.50,Cash\n"},
      {"trips",
       {"--user", "ann"},
       "2001-02-03\tHome\tOffice\t12.3\t\nYTD Miles Traveled: 0.0\nTotal Miles Traveled: 12.3\n"},
      {"trips", {"--user", "ann", "--csv"}, "Date,From,To,Description,Miles\n2001-02-03,Home,Office,,12.25\n"},
      {"distance", {"Boston, MA", "Chicago, IL"}, "Boston, MA  to  Chicago, IL\t849.8 Miles\n"},
      {"distance", {"boston", " chicago, il"}, "Boston, MA  to  Chicago, IL\t849.8 Miles\n"},
      {"distance", {"New York", "Los Angeles"}, "New York City, NY  to  Los Angeles, CA\t2445.6 Miles\n"},
      {"areacode", {"212"}, ""},
      {"areacode", {"St. Lucia"}, "St. Lucia - 758\n"},
  };
  for (const auto& c : cases) {
    const test::CliRun run = Run(c.command, c.args);
    EXPECT_EQ(run.exitCode, 0) << c.command << run.err.toStdString();
    if (!c.out.isEmpty()) {
      EXPECT_EQ(run.out, c.out) << c.command;
    }
  }
  // Only the start of the 212 answer is pinned; whatever codes follow "212, " are left open.
  EXPECT_TRUE(Run("areacode", {"212"}).out.startsWith("State: New York\nAbbr.: NY\nArea Code(s): 212, "));
}

// Exit 1 means a lookup found nothing or the user is unknown. Exit 2 means the arguments
// themselves were wrong: one city, or --from without --to.
TEST_F(LedgerCli, UnknownCitiesCodesAndBadSpansAreRefused) {
  const struct {
    const char* command;
    QStringList args;
    int exitCode;
    const char* err;
  } cases[] = {
      {"distance", {"Boston, MA", "Atlantis, ZZ"}, 1, "no city \"Atlantis, ZZ\" in the lookup"},
      {"distance", {"Columbia", "Boston"}, 1, "\"Columbia\" matches 2 cities:\n  Columbia, MO\n  Columbia, SC\n"},
      {"distance", {"Boston, MA"}, 2, "two cities"},
      {"areacode", {"800"}, 1, "No Information Found"},
      {"expenses", {"--user", "ann", "--from", "2001-02-01"}, 2, ""},
      {"expenses", {"--user", "bob"}, 1, "unknown user"},
  };
  for (const auto& c : cases) {
    const test::CliRun run = Run(c.command, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.command;
    // Every string contains the empty string, so the --from-only case checks its exit code alone.
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace brindale
