/*
 * Writes and reads comma-separated text. CsvLine quotes only the fields that need it. ParseCsv
 * walks the text one character at a time with a quoted flag. Outside quotes, a CR, an LF or a CRLF
 * ends a record, and the any flag separates a blank line, which is dropped, from a record of empty
 * fields, which is kept. ReadCsvFile decodes the file as UTF-8.
 */
#include "core/util/csv_text.h"

#include <QFile>

namespace brindale {
namespace {

QString CsvField(const QString& field) {
  static const QString kSpecial = QStringLiteral(",\"\r\n");
  for (QChar c : field)
    if (kSpecial.contains(c)) return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
  return field;
}

}  // namespace

QString CsvLine(const QStringList& fields) {
  QStringList out;
  out.reserve(fields.size());
  for (const QString& f : fields) out << CsvField(f);
  return out.join(u',');
}

std::vector<QStringList> ParseCsv(const QString& text) {
  std::vector<QStringList> records;
  QStringList record;
  QString field;
  bool quoted = false;
  bool any = false;  // the record has begun
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c != u'"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == u'"') {
        field += c;
        ++i;
      } else {
        // After the closing quote, characters up to the next comma join the same field, so "ab"c
        // reads as abc.
        quoted = false;
      }
      continue;
    }
    if (c == u'"') {
      quoted = any = true;
    } else if (c == u',') {
      record << field;
      field.clear();
      any = true;
    } else if (c == u'\n' || c == u'\r') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      // A blank line leaves any false and the field empty, so it yields no record. A line holding
      // only "" sets any and gives one empty field.
      if (any || !field.isEmpty()) records.push_back(record << field);
      record.clear();
      field.clear();
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  // A last record without a line break is still kept, and an unclosed quote keeps the rest of the
  // text as one field.
  if (any || !field.isEmpty()) records.push_back(record << field);
  return records;
}

Result<std::vector<QStringList>> ReadCsvFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return MakeError(1, QStringLiteral("\"%1\" cannot be read.").arg(path));
  return ParseCsv(QString::fromUtf8(file.readAll()));
}

}  // namespace brindale
