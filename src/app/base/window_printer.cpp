#include "app/base/window_printer.h"

#include <QPainter>
#include <QPrinter>

namespace brindale::app {
namespace {
constexpr double kScreenDpi = 96.0;
constexpr double kTopInches = 200.0 / 1440.0;  // 200 twips
}  // namespace

void QtWindowPrinter::PrintWindowImage(const QImage& image) {
  if (image.isNull()) return;
  QPrinter printer(QPrinter::ScreenResolution);
  QPainter painter;
  // No printer, or one that refuses the job: nothing is printed and nothing said.
  if (!printer.isValid() || !painter.begin(&printer)) return;
  const double scale = printer.resolution() / kScreenDpi;
  const QSizeF size = QSizeF(image.size()) * scale;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QPointF topLeft((page.width() - size.width()) / 2, kTopInches * printer.resolution());
  painter.drawImage(QRectF(topLeft, size), image);
  painter.end();
}

}  // namespace brindale::app
