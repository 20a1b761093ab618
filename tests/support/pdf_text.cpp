/*
 * Reads PDFs back through the poppler command-line tools. Run starts a tool, waits up to 30
 * seconds, and returns its standard output; a timeout or a nonzero exit is recorded as a test
 * failure but does not stop the caller. Bytes in memory go to a scratch file first. PdfInkShare
 * renders the first page as a tiny grayscale image and averages its pixels.
 */
#include "support/pdf_text.h"

#include <QProcess>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace brindale::test {
namespace {

QString Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The bytes are flushed before read runs so the external tool sees them; the file is removed once
// this returns.
template <typename Read>
QString WithScratchFile(const QByteArray& pdf, Read read) {
  QTemporaryFile file;
  EXPECT_TRUE(file.open());
  file.write(pdf);
  file.flush();
  return read(file.fileName());
}

}  // namespace

QString PdfText(const QString& file) { return Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}); }

QString PdfTextOf(const QByteArray& pdf) { return WithScratchFile(pdf, PdfText); }

QString PdfInfo(const QByteArray& pdf, const QString& field) {
  const QString report =
      WithScratchFile(pdf, [](const QString& file) { return Run(QStringLiteral("pdfinfo"), {file}); });
  for (const QString& line : report.split(u'\n'))
    if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
  return {};
}

double PdfInkShare(const QByteArray& pdf) {
  QTemporaryDir dir;
  QFile input(dir.filePath(QStringLiteral("page.pdf")));
  // Any failure reads as 1.0, a blank page.
  if (!input.open(QIODevice::WriteOnly)) return 1.0;
  input.write(pdf);
  input.close();
  // At 10 dpi with -singlefile, only the first page is written, as page.pgm, which keeps the pixel
  // count small.
  Run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("10"), QStringLiteral("-singlefile"),
       input.fileName(), dir.filePath(QStringLiteral("page"))});
  QFile page(dir.filePath(QStringLiteral("page.pgm")));
  if (!page.open(QIODevice::ReadOnly)) return 1.0;
  const QByteArray bytes = page.readAll();
  // "P5", width, height and the largest value, each followed by one blank.
  qsizetype at = 0;
  // For "P5\n3 2\n255\n", each pass skips a field and its blank, leaving at = 11, the first pixel
  // byte.
  for (int field = 0; field < 4; ++field) {
    while (at < bytes.size() && !QChar::isSpace(uchar(bytes[at]))) ++at;
    ++at;
  }
  if (at >= bytes.size()) return 1.0;
  double sum = 0;
  for (qsizetype i = at; i < bytes.size(); ++i) sum += uchar(bytes[i]);
  // Two pixels, 255 and 0, give 255 / (255 × 2) = 0.5.
  return sum / (255.0 * double(bytes.size() - at));
}

}  // namespace brindale::test
