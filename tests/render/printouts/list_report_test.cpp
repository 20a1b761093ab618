/*
 * Checks that ListReportPages splits a report's rows into pages of ListReportRowsPerPage, and that
 * the PDF shows the title, the rows and the page numbers as text.
 */
#include <gtest/gtest.h>

#include "render/list_report.h"
#include "render/printout_pages.h"
#include "support/pdf_text.h"

namespace brindale::render {
namespace {

// Builds a three-column report with `rows` rows that differ only in their numbered category.
ListReport Report(int rows) {
  ListReport report{QStringLiteral("Brindale Expense Tracker"),
                    {},
                    {"Date", "Category", "Amount"},
                    {80, 145, 85},
                    {false, false, true},
                    {}};
  for (int i = 0; i < rows; ++i) report.rows.push_back({"3/4/2026", QStringLiteral("Row %1").arg(i), "$12.50"});
  return report;
}

TEST(ListReport, AListTakesAsManyPagesAsItsRowsNeedAndPrintsThemAsText) {
  const int perPage = ListReportRowsPerPage();
  const struct {
    int rows;
    int pages;
  } cases[] = {{0, 1}, {1, 1}, {perPage, 1}, {perPage + 1, 2}, {3 * perPage, 3}};
  for (const auto& c : cases) EXPECT_EQ(int(ListReportPages(Report(c.rows)).size()), c.pages) << c.rows;

  const auto pdf = PrintoutToPdf(ListReportPages(Report(perPage + 1)), {});
  ASSERT_TRUE(pdf.ok());
  EXPECT_EQ(test::PdfInfo(*pdf, "Pages"), "2");
  const QString text = test::PdfTextOf(*pdf);
  // Row perPage is the first row on page 2, so finding it shows the second page's rows are
  // printed.
  for (const QString& expected : {QStringLiteral("Brindale Expense Tracker"), QStringLiteral("Row 0"),
                                  QStringLiteral("Row %1").arg(perPage), QStringLiteral("Page 2 of 2")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

}  // namespace
}  // namespace brindale::render
