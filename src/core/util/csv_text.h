#pragma once
// Comma-separated text as spreadsheets write it (RFC 4180): a field with a
// comma, a quote or a line break is quoted, its quotes doubled.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/util/result.h"

namespace brindale {

// One line of fields, without its line break.
QString CsvLine(const QStringList& fields);

// Every record of a file (the first is its header), quoted breaks kept.
Result<std::vector<QStringList>> ReadCsvFile(const QString& path);
std::vector<QStringList> ParseCsv(const QString& text);

}  // namespace brindale
