#pragma once
// What poppler-utils read from a PDF: its text as pdftotext extracts it
// (text drawn as text, never as a picture) and pdfinfo's fields.
#include <QByteArray>
#include <QString>

namespace brindale::test {

// The text of the PDF file, or of the bytes written to a scratch file.
QString PdfText(const QString& file);
QString PdfTextOf(const QByteArray& pdf);
// A field of pdfinfo's report ("Pages", "Page size"), trimmed.
QString PdfInfo(const QByteArray& pdf, const QString& field);
// How light the first page is on average, from 0 (all black) to 1 (blank).
double PdfInkShare(const QByteArray& pdf);

}  // namespace brindale::test
