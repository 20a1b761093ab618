// app_icon SVG OUTDIR SIZE...: writes OUTDIR/SIZExSIZE/apps/brindale.png for
// each size, the hicolor theme's layout.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  // Offscreen lets the tool run with no display, unless a platform is already chosen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  // Needs the SVG, OUTDIR and at least one size; fewer arguments exit with 2.
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: app_icon SVG OUTDIR SIZE...\n");
    return 2;
  }
  QSvgRenderer renderer(args[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "app_icon: cannot read %s\n", qPrintable(args[1]));
    return 1;
  }
  // Each size makes one file: "48" gives OUTDIR/48x48/apps/brindale.png.
  for (const QString& text : args.mid(3)) {
    const int size = text.toInt();
    // A size that is not a positive number (toInt gives 0) stops with 2; icons already written
    // stay.
    if (size <= 0) return 2;
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not set, so it is cleared to transparent first.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
    QDir().mkpath(folder);
    if (!icon.save(folder + QStringLiteral("/brindale.png"))) {
      std::fprintf(stderr, "app_icon: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}
