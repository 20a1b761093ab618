/*
 * Paints a Printout on paged devices. PaintOnPages sets landscape and quarter-inch margins, begins
 * a painter, and draws one fitted copy per page, starting a new page before each copy after the
 * first. PrintoutToPdf runs the same path on a QPdfWriter that writes into memory.
 * WritePrintedFile hands finished bytes to the output-file writer.
 */
#include "render/printout_pages.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "core/util/output_file.h"

namespace brindale::render {
namespace {

// A quarter inch all round: inside what printers can reach.
constexpr double kMarginMillimetres = 6.35;

// The printout scaled to fit the painter's page rectangle, centred.
void PaintFitted(QPainter& painter, const QRectF& page, const Printout& printout) {
  // The smaller ratio keeps the proportions. Example: 1024×738 on a 3000×2200 page scales by 2.93
  // (not 2.98). It draws 3000×2162, offset about 19 down.
  const double scale = std::min(page.width() / printout.size.width(), page.height() / printout.size.height());
  const QSizeF drawn = QSizeF(printout.size) * scale;
  // Saving and restoring keeps each copy's translate and scale from piling onto the next.
  painter.save();
  painter.translate(page.x() + (page.width() - drawn.width()) / 2, page.y() + (page.height() - drawn.height()) / 2);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  printout.paint(painter);
  painter.restore();
}

}  // namespace

Status PaintOnPages(QPagedPaintDevice& device, const Printout& printout, int copies) {
  // An empty size would divide by zero in PaintFitted.
  if (printout.size.isEmpty()) return MakeError(1, QStringLiteral("Nothing to print"));
  // Orientation and margins are set before the painter begins, so they hold for the first page.
  device.setPageOrientation(QPageLayout::Landscape);
  device.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                        QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&device)) return MakeError(1, QStringLiteral("The printer cannot be used"));
  // The painter's origin is the top-left corner of the margins.
  const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
  // A copies count of zero or less still prints one page.
  for (int copy = 0; copy < std::max(1, copies); ++copy) {
    if (copy > 0 && !device.newPage()) return MakeError(1, QStringLiteral("The printer cannot start a new page"));
    PaintFitted(painter, page, printout);
  }
  if (!painter.end()) return MakeError(1, QStringLiteral("The printer did not take the page"));
  return Status::Ok();
}

Status WritePrintedFile(const QString& path, const QByteArray& bytes, const QString& usersFolder) {
  return WriteOutputFile(OutputFile{path, usersFolder}, bytes);
}

QPageSize PdfPages::DefaultPageSize() {
  return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                    : QPageSize(QPageSize::A4);
}

Result<QByteArray> PrintoutToPdf(const Printout& printout, const PdfPages& pages) {
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(pages.resolution);
    writer.setPageSize(pages.pageSize);
    writer.setTitle(printout.title);
    writer.setCreator(QStringLiteral("Brindale"));
    if (Status painted = PaintOnPages(writer, printout, pages.copies); !painted) return painted.error();
  }
  return pdf;
}

}  // namespace brindale::render
