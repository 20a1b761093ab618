/*
 * Lays out a ListReport on fixed landscape pages and paints them on demand. ListReportPages works
 * out the page count and returns one Printout per page. Each Printout's painter callback calls
 * PaintPage with its page number and a shared copy of the report. PaintPage draws the title,
 * subtitle, column headers and a rule, then that page's slice of the rows, and finally the page
 * footer.
 */
#include "render/list_report.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <memory>
#include <numeric>

namespace brindale::render {
namespace {

// A page in view pixels: letter landscape at 96 dots an inch.
constexpr QSize kPage(1056, 816);
constexpr int kMargin = 40;
constexpr int kTitleHeight = 34;
constexpr int kSubtitleHeight = 22;
constexpr int kHeaderHeight = 24;
constexpr int kRowHeight = 20;
constexpr int kFooterHeight = 24;
constexpr int kCellPadding = 4;

// 40 + 34 + 22 + 24 = 120, the y of the first row on every page.
int TopOfRows() { return kMargin + kTitleHeight + kSubtitleHeight + kHeaderHeight; }

QFont ReportFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

struct Columns {
  std::vector<int> left;
  std::vector<int> width;
};

Columns PlaceColumns(const ListReport& report) {
  // Taken as at least 1, so a report whose widths are all zero gets zero-width columns rather than
  // a division by zero.
  const int total = std::max(1, std::accumulate(report.widths.begin(), report.widths.end(), 0));
  const int span = kPage.width() - 2 * kMargin;
  Columns columns;
  int x = kMargin;
  for (int w : report.widths) {
    columns.left.push_back(x);
    // Widths scale to the 976-pixel span between the margins. For widths {1, 3} the columns get
    // 244 and 732; integer division can leave a few pixels unused at the right.
    columns.width.push_back(w * span / total);
    x += columns.width.back();
  }
  return columns;
}

void PaintCells(QPainter& painter, const ListReport& report, const Columns& columns, const QStringList& cells, int y,
                int height) {
  for (size_t c = 0; c < columns.left.size(); ++c) {
    const QRect cell(columns.left[c] + kCellPadding, y, columns.width[c] - 2 * kCellPadding, height);
    // A rightAligned list shorter than the columns leaves the remaining columns left-aligned.
    const bool right = c < report.rightAligned.size() && report.rightAligned[c];
    // value() gives an empty string for a row with fewer cells than columns. Cells beyond the last
    // column are never drawn, and text wider than its cell is cut with an ellipsis.
    const QString text = painter.fontMetrics().elidedText(cells.value(int(c)), Qt::ElideRight, cell.width());
    painter.drawText(cell, Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft), text);
  }
}

void PaintPage(QPainter& painter, const ListReport& report, int page, int pages) {
  const Columns columns = PlaceColumns(report);
  painter.fillRect(QRect(QPoint(0, 0), kPage), Qt::white);
  painter.setPen(Qt::black);
  painter.setFont(ReportFont(22, true));
  painter.drawText(QRect(kMargin, kMargin, kPage.width() - 2 * kMargin, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   report.title);
  painter.setFont(ReportFont(13, false));
  painter.drawText(QRect(kMargin, kMargin + kTitleHeight, kPage.width() - 2 * kMargin, kSubtitleHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, report.subtitle);
  // The headers sit in the 24 pixels just above the rows, at y 96, with the rule on the row area's
  // last pixel line above.
  const int headerTop = TopOfRows() - kHeaderHeight;
  painter.setFont(ReportFont(13, true));
  PaintCells(painter, report, columns, report.headers, headerTop, kHeaderHeight);
  painter.drawLine(kMargin, TopOfRows() - 1, kPage.width() - kMargin, TopOfRows() - 1);
  painter.setFont(ReportFont(13, false));
  const int perPage = ListReportRowsPerPage();
  const int first = page * perPage;
  // The last page holds whatever rows remain, which can be fewer than perPage.
  const int last = std::min<int>(int(report.rows.size()), first + perPage);
  for (int r = first; r < last; ++r)
    PaintCells(painter, report, columns, report.rows[size_t(r)], TopOfRows() + (r - first) * kRowHeight, kRowHeight);
  painter.drawText(QRect(kMargin, kPage.height() - kMargin - kFooterHeight, kPage.width() - 2 * kMargin, kFooterHeight),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
}

}  // namespace

// (816 - 120 - 40 - 24) / 20 = 31 rows per page.
int ListReportRowsPerPage() { return (kPage.height() - TopOfRows() - kMargin - kFooterHeight) / kRowHeight; }

std::vector<Printout> ListReportPages(const ListReport& report) {
  const int perPage = ListReportRowsPerPage();
  // Rounds up: 62 rows make 2 pages, 63 make 3, and no rows still give one page with the headers
  // only.
  const int pages = std::max(1, int((report.rows.size() + size_t(perPage) - 1) / size_t(perPage)));
  // One copy of the rows for all pages.
  const auto shared = std::make_shared<const ListReport>(report);
  std::vector<Printout> printouts;
  printouts.reserve(size_t(pages));
  for (int page = 0; page < pages; ++page)
    printouts.push_back(
        {kPage, [shared, page, pages](QPainter& painter) { PaintPage(painter, *shared, page, pages); }, report.title});
  return printouts;
}

}  // namespace brindale::render
