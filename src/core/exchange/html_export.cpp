/*
 * Builds the export page as lines of text and writes it as windows-1252 bytes. ExportHtmlFile
 * reads the stored events, ExportPageText turns them into one page, and Windows1252 encodes that
 * text for WriteOutputFile. The page is built in two lists filled side by side: AddEvent appends
 * each event's table row to the page and its details block to a separate list. That list is
 * appended after the table closes, so rows and details keep the same event order.
 */
#include "core/exchange/html_export.h"

#include <QRegularExpression>
#include <QStringList>

#include "core/storage/db_datetime.h"
#include "core/util/date_text.h"

namespace brindale::exchange {
namespace {

// Every line of the page, and every line break inside an event's details, ends with this CR LF.
const QString kNl = QStringLiteral("\r\n");

// The fixed head of the page up to the table's header row; only siteHome and now vary. siteHome is
// escaped because it sits inside a single-quoted href. The heading's "Event" and
// "Keywords/Subject" are joined by CR LF, so a browser shows them as one heading of two words.
QStringList PageHeader(const QString& siteHome, const QDateTime& now) {
  return {
      QStringLiteral("<html>"),
      QStringLiteral("<head>"),
      QStringLiteral("<meta name='GENERATOR' content='Brindale'>"),
      QStringLiteral("<meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>"),
      QStringLiteral("<title>Brindale Export</title>"),
      QStringLiteral("<STYLE TYPE='text/css'>"),
      QStringLiteral("<!--"),
      QStringLiteral("P.tablestyle { font-size: 10pt; font-family: Verdana; text-align: center; }"),
      QStringLiteral("P.eventdetails { font-size: 10pt; font-family: Verdana; }"),
      QStringLiteral("P.EventHeader { font-size: 12pt; font-family: Verdana; text-align: center; Color: #3366CC; "
                     "font-weight= bold;}"),
      QStringLiteral("A:link { font-size: 10pt; font-family: Verdana; Color: #3366CC; }"),
      QStringLiteral("A:visited { font-size: 10pt; font-family: Verdana; Color: #3366CC; }"),
      QStringLiteral("A:hover { font-size: 10pt; font-family: Verdana; Color: #3366CC; }"),
      QStringLiteral("A:active { font-size: 10pt; font-family: Verdana; Color: #FF0000;  }"),
      QStringLiteral("-->"),
      QStringLiteral("</STYLE>"),
      QStringLiteral("</head>"),
      QString(),
      QStringLiteral("<body link='#3366CC' vlink='#3366CC'>"),
      QString(),
      QStringLiteral("<a name='Top'>"),
      QStringLiteral("<p class='eventdetails' align='center'><font face='Verdana'><a href='") + HtmlEscaped(siteHome) +
          QStringLiteral("'>"),
      QStringLiteral("Brindale\u2122</a> Event Export: ") + GeneralDateTimeText(now) + QStringLiteral("</font></p>"),
      QStringLiteral("<div align='center'>"),
      QStringLiteral("<center>"),
      QStringLiteral("<table border='1' cellpadding='2' cellspacing='2' style='border-collapse: collapse' "
                     "bordercolor='#111111' width='90%' id='AutoNumber1'>"),
      QStringLiteral("<tr>"),
      QStringLiteral("<td width='175' bgcolor='#3366CC'>"),
      QStringLiteral("<p align='center'><b><font face='Verdana' color='#FFFFFF'>Event Date</font></b></td>"),
      QStringLiteral("<td bgcolor='#3366CC'>"),
      QStringLiteral("<p align='center'><b><font face='Verdana' color='#FFFFFF'>Event"),
      QStringLiteral("Keywords/Subject</font></b></td>"),
      QStringLiteral("</tr>"),
  };
}

// "03/15/2004 10:00 AM"; a time that reads as no date shows as stored.
QString PageDate(const QString& stored) {
  // A text FromDbText cannot read gives an invalid time, and the stored text itself is shown; the
  // caller escapes the result either way.
  const QDateTime when = storage::FromDbText(stored);
  return when.isValid() ? EventDateText(when) : stored;
}

// Every line end of the details ends a line of the page after a "<br>".
QString DetailsLines(const QString& details) {
  // CR LF is tried before a lone CR or LF, so "a\r\nb" splits into two lines, not three. A text
  // ending in a break gives an empty last line, so the block then ends with "<br>".
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = details.split(lineEnd);
  // Each line is escaped after the split, so the "<br>" put between them stays markup.
  for (QString& line : lines) line = HtmlEscaped(line);
  return lines.join(QStringLiteral("<br>") + kNl);
}

void AddEvent(const StoredEvent& e, QStringList& table, QStringList& details) {
  const QString date = HtmlEscaped(PageDate(e.time));
  // The event number names the anchor its row links to: "#Event 7" reaches the name 'Event 7'. As
  // a number it needs no escaping.
  const QString n = QString::number(e.eventID);
  const QString subject = HtmlEscaped(e.description);
  table << QStringLiteral("<tr>") << QStringLiteral("<td width='175' align='center'>")
        << QStringLiteral("<p class='tablestyle' align='center'>") + date + QStringLiteral("</td>")
        << QStringLiteral("<td>")
        << QStringLiteral("<p align='left'><a href='#Event ") + n + QStringLiteral("'>") + subject +
               QStringLiteral("</a></td>")
        << QStringLiteral("</tr>");
  details << QStringLiteral("<p align='center' class='eventheader'><a name='Event ") + n + QStringLiteral("'>")
          << QStringLiteral("</a>") + subject + QStringLiteral("<br>") << date + QStringLiteral("</p>")
          << QStringLiteral("<blockquote><p class='eventdetails'>") << DetailsLines(e.details)
          << QStringLiteral("</p><p><a href='#top'>Back To Top</a></p></blockquote>");
  // Every details block ends with eighteen empty paragraphs and a rule, whatever the length of its
  // text.
  for (int i = 0; i < 18; ++i) details << QStringLiteral("<p align='left'>&nbsp;</p>");
  details << QStringLiteral("<hr>");
}

}  // namespace

QString HtmlEscaped(const QString& text) {
  // toHtmlEscaped leaves the apostrophe alone. It is replaced as well because the page quotes
  // attributes with apostrophes, as in the header's href.
  QString out = text.toHtmlEscaped();  // <, >, &, "
  return out.replace(u'\'', QStringLiteral("&#39;"));
}

QByteArray Windows1252(const QString& text) {
  // The code points of 0x80 to 0x9F; 0 where the code page has none.
  static constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  QByteArray out;
  out.reserve(text.size());
  // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is one code point and becomes one
  // reference, not two.
  const QList<uint> points = text.toUcs4();
  // Each code point goes one of three ways. Below 0x80, or from 0xA0 to 0xFF, it is the same byte.
  // One found in kHigh becomes 0x80 plus its place there, so place 5 gives byte 0x85. Any other is
  // written as a decimal reference, so U+4E2D becomes "&#20013;".
  for (const uint c : points) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out += char(c);
      continue;
    }
    const auto high = std::find(std::begin(kHigh), std::end(kHigh), char16_t(c));
    // c <= 0xFFFF stops a larger code point from matching a table entry through the char16_t cast,
    // which drops its high bits.
    if (c <= 0xFFFF && c != 0 && high != std::end(kHigh)) {
      out += char(0x80 + (high - std::begin(kHigh)));
    } else {
      out += "&#" + QByteArray::number(c) + ';';
    }
  }
  return out;
}

QString ExportPageText(const std::vector<StoredEvent>& events, const QString& siteHome, const QDateTime& now) {
  QStringList page = PageHeader(siteHome, now);
  // The details section starts empty, so its first line is an empty one.
  QStringList details{QString()};
  for (const StoredEvent& e : events) AddEvent(e, page, details);
  page << QStringLiteral("</table>") << QStringLiteral("</center>") << QStringLiteral("</div>")
       << QStringLiteral("<p>&nbsp;</p>") << QStringLiteral("<p>&nbsp;</p>") << QStringLiteral("<hr>") << details
       << QStringLiteral("</body>") << QStringLiteral("</html>");
  // An empty event list still gives a whole page: the header row, an empty table and a details
  // section of one blank line.
  return page.join(kNl) + kNl;
}

Result<int> ExportHtmlFile(storage::Database& db, const std::vector<int>& ids, const QString& siteHome,
                           const QDateTime& now, const OutputFile& target) {
  // A read failure returns before anything is written. The count is of the events read, not of the
  // ids asked for.
  auto stored = ReadStoredEvents(db, ids);
  if (!stored) return stored.error();
  // The whole page is built and encoded in memory before WriteOutputFile is called.
  if (Status s = WriteOutputFile(target, Windows1252(ExportPageText(*stored, siteHome, now))); !s) return s.error();
  return int(stored->size());
}

}  // namespace brindale::exchange
