#pragma once
// A list printed as a report: its title and sub-title, the column headers
// and every row, as many pages as the rows need, each page numbered.
#include <QString>
#include <QStringList>
#include <vector>

#include "render/view_printouts.h"

namespace brindale::render {

struct ListReport {
  QString title;
  QString subtitle;
  QStringList headers;
  std::vector<int> widths;         // relative column widths
  std::vector<bool> rightAligned;  // per column
  std::vector<QStringList> rows;
};

// The report's pages, in order; one page (headers only) for no rows.
std::vector<Printout> ListReportPages(const ListReport& report);

// How many rows one page holds.
int ListReportRowsPerPage();

}  // namespace brindale::render
