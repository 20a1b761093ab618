// The HTML page of chosen events: its layout, the details' line breaks,
// escaping and the code page it declares.
#include <gtest/gtest.h>

#include "core/exchange/html_export.h"
#include "core/storage/db_datetime.h"

namespace brindale::exchange {
namespace {

// A daily event at 2004-03-15 14:05, which the page shows as 03/15/2004 02:05 PM.
StoredEvent Event(int id, const QString& subject, const QString& details) {
  StoredEvent e;
  e.eventID = id;
  e.type = "daily";
  e.description = subject;
  e.details = details;
  e.time = "2004-03-15 14:05:00";
  return e;
}

// The export stamp, shown in the page header as 3/1/2004 9:30:00 AM.
const QDateTime kNow = storage::FloatingDateTime(QDate(2004, 3, 1), QTime(9, 30));

// The page is split on CR LF. A single event gives 73 lines plus the empty item after the final CR
// LF, which fixes where the row, the rules, the details and the 18 filler paragraphs start.
TEST(HtmlExport, OneEventGivesItsRowAndItsDetailsBetweenTwoRules) {
  const QStringList lines =
      ExportPageText({Event(12, "Dentist", "Bring card")}, "https://brindale.invalid/", kNow).split("\r\n");
  // Header 33, row 6, footer 6, an empty line, details 25, end 2; the last CR LF leaves an empty item.
  ASSERT_EQ(lines.size(), 74);
  EXPECT_EQ(lines[0], "<html>");
  EXPECT_EQ(lines[21],
            "<p class='eventdetails' align='center'><font face='Verdana'><a href='https://brindale.invalid/'>");
  EXPECT_EQ(lines[22], QStringLiteral("Brindale\u2122</a> Event Export: 3/1/2004 9:30:00 AM</font></p>"));
  EXPECT_EQ(lines[30], "<p align='center'><b><font face='Verdana' color='#FFFFFF'>Event");
  EXPECT_EQ(lines[31], "Keywords/Subject</font></b></td>");
  const QStringList row = lines.mid(33, 6);
  EXPECT_EQ(row, (QStringList{"<tr>", "<td width='175' align='center'>",
                              "<p class='tablestyle' align='center'>03/15/2004 02:05 PM</td>", "<td>",
                              "<p align='left'><a href='#Event 12'>Dentist</a></td>", "</tr>"}));
  EXPECT_EQ(lines.mid(39, 6),
            (QStringList{"</table>", "</center>", "</div>", "<p>&nbsp;</p>", "<p>&nbsp;</p>", "<hr>"}));
  EXPECT_EQ(lines[45], "");
  EXPECT_EQ(lines.mid(46, 6),
            (QStringList{"<p align='center' class='eventheader'><a name='Event 12'>", "</a>Dentist<br>",
                         "03/15/2004 02:05 PM</p>", "<blockquote><p class='eventdetails'>", "Bring card",
                         "</p><p><a href='#top'>Back To Top</a></p></blockquote>"}));
  EXPECT_EQ(lines.mid(52, 18), QStringList(18, "<p align='left'>&nbsp;</p>"));
  EXPECT_EQ(lines.mid(70), (QStringList{"<hr>", "</body>", "</html>", ""}));
}

TEST(HtmlExport, DetailLinesEndInBreaksAndDatabaseTextIsEscaped) {
  // Both CR LF and a bare LF in the details become a break followed by CR LF, while the last line
  // gets no break. The subject's quotes are escaped too, as &quot; and &#39;.
  const QString page = ExportPageText({Event(1, "a < b & \"c\" 'd'", "one\r\ntwo\nthree <i>")}, "x", kNow);
  EXPECT_TRUE(page.contains("one<br>\r\ntwo<br>\r\nthree &lt;i&gt;\r\n</p>")) << page.toStdString();
  EXPECT_TRUE(page.contains("<a href='#Event 1'>a &lt; b &amp; &quot;c&quot; &#39;d&#39;</a>"));
  EXPECT_FALSE(page.contains("a < b"));
}

// Characters in the code page become single bytes: trade mark 0x99, e acute 0xE9, euro 0x80. The
// others become decimal references by code point, so U+1F389 gives &#127881; rather than two
// surrogate references.
TEST(HtmlExport, ThePageIsWindows1252WithReferencesForTheRest) {
  EXPECT_EQ(Windows1252(QStringLiteral("Brindale\u2122 caf\u00e9 \u20ac \u6771 \U0001F389")),
            QByteArray("Brindale\x99 caf\xe9 \x80 &#26481; &#127881;"));
}

}  // namespace
}  // namespace brindale::exchange
