// brindale-cli print as a process: the three views to PDF files whose text
// can be found, and what is refused.
#include <QFile>
#include <gtest/gtest.h>

#include "core/storage/database.h"
#include "core/storage/db_datetime.h"
#include "support/cli_run.h"
#include "support/pdf_text.h"
#include "support/temp_install.h"

namespace brindale {
namespace {

using test::CliRun;

// Each test's install holds user "ann" with one event, Dentist at 09:30 on 2004-03-15. Every view
// printed here is expected to show it.
class PrintCli : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = storage::Database::Open(install.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE((*db)
                    ->Execute("INSERT INTO tblEvents (type, description, details, \"Time\", ForeColor, BackColor, "
                              "Icon, showoncalendar) VALUES ('daily', 'Dentist', ' ', '2004-03-15 09:30:00', "
                              "1, 1, '', 1)")
                    .ok());
  }
  // The view words come first, followed by the user, the PDF target and the install.
  QStringList Args(const QStringList& view, const QString& pdf) const {
    return view + QStringList{"--user", "ann", "--pdf", pdf, "--install", install.root()};
  }

  test::TempInstall install;
};

TEST_F(PrintCli, EachViewGoesToAPdfWithItsEventsAsText) {
  // There is one run per view, plus the month again with --layout 1600.
  const QStringList views[] = {
      {"month", "2004-03"}, {"week", "2004-03-17"}, {"day", "2004-03-15"}, {"month", "2004-03", "--layout", "1600"}};
  for (const QStringList& view : views) {
    SCOPED_TRACE(view.join(' ').toStdString());
    // The file name joins the view words with '_', for example "month_2004-03_--layout_1600.pdf",
    // so no run overwrites another's PDF.
    const QString pdf = install.root() + view.join('_') + ".pdf";
    const CliRun run = test::RunCli("print", Args(view, pdf));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains("9:30 AM Dentist"));
    // Only month prints are expected to carry the title line.
    if (view[0] == "month") {
      EXPECT_TRUE(text.contains("Brindale\u2122 2.5 Print-Out")) << text.toStdString();
    }
  }
}

TEST_F(PrintCli, RefusesBadArgumentsAndTargets) {
  const QString pdf = install.root() + "out.pdf";
  struct Row {
    QStringList args;
    int exitCode;
    const char* err;
  };
  // Exit 2 rows are argument errors with an exact message. Exit 1 rows are a target that is the
  // install folder itself and an unknown user, where only some message is required.
  const Row rows[] = {
      {Args({"year", "2004"}, pdf), 2, "print: unknown view \"year\" (month, week or day)\n"},
      {Args({"month", "2004-3"}, pdf), 2, "print: bad month \"2004-3\" (YYYY-MM)\n"},
      {Args({"day", "2004-02-30"}, pdf), 2, "print: bad date \"2004-02-30\" (YYYY-MM-DD)\n"},
      {Args({"week", "2004-03-15", "--layout", "800"}, pdf), 2, "print: --layout is for the month only\n"},
      {{"month", "2004-03", "--user", "ann", "--install", install.root()}, 2, "print: --pdf FILE.pdf is required\n"},
      {Args({"month", "2004-03"}, install.root()), 1, ""},
      {{"month", "2004-03", "--user", "bob", "--pdf", pdf, "--install", install.root()}, 1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.join(' ').toStdString());
    const CliRun run = test::RunCli("print", row.args);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
    // An empty `err` skips the exact comparison, but the next check still demands a message.
    if (*row.err) {
      EXPECT_EQ(run.err, QString::fromUtf8(row.err));
    }
    EXPECT_FALSE(run.err.isEmpty());
  }
  // None of the refused runs, not even those naming out.pdf, left the file behind.
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
}  // namespace brindale
