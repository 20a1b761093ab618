#pragma once
// The HTML page of chosen events: a table of dates and subjects linking to
// a details section per event, for a web site or a mail. The page declares
// windows-1252 and is written in it; every text from the database is
// escaped, and a character that code page lacks is written as a character
// reference, so a subject shows as typed.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

#include "core/exchange/exchange_export.h"
#include "core/paths/install_paths.h"
#include "core/util/output_file.h"
#include "core/util/result.h"

namespace brindale::storage {
class Database;
}

namespace brindale::exchange {

// The page's text, lines joined with CR LF and one CR LF after the last.
// `siteHome` is the product site's home page, `now` the export's time.
QString ExportPageText(const std::vector<StoredEvent>& events, const QString& siteHome, const QDateTime& now);

// Text for an HTML page: "<", ">", "&", "'" and '"' as references.
QString HtmlEscaped(const QString& text);

// The text in windows-1252; characters outside it become "&#N;".
QByteArray Windows1252(const QString& text);

// Writes the page of the events named to the file the user named; gives the
// count.
Result<int> ExportHtmlFile(storage::Database& db, const std::vector<int>& ids, const QString& siteHome,
                           const QDateTime& now, const OutputFile& target);

}  // namespace brindale::exchange
