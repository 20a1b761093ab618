// The exchange file's layout, written and read back, and the files that
// are refused before anything is imported.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "core/exchange/exchange_file.h"

namespace brindale::exchange {
namespace {

// Fields are filled by position in the order the layout test shows as attributes: EventID, Type,
// Description, Details, Time, ForeColor, BackColor, BaseID, then the optional icon, which a daily
// event leaves empty.
ExchangeEvent Daily(const QString& id, const QString& description, const QString& details) {
  return {id, "daily", description, details, "2004-03-15 10:00:00", "255", "1", "0", {}};
}

// A special event whose BaseID text is base, carrying a named icon; empty bytes still count as an
// icon that is present.
ExchangeEvent Special(const QString& id, const QString& base, const QByteArray& bytes) {
  return {id, "special", "Party", " ", "2004-03-16 21:30:00", "", "", base, ExchangeIcon{"cake.png", bytes}};
}

TEST(ExchangeFile, EverythingWrittenReadsBackAsItWas) {
  QByteArray picture;
  // 600 bytes run through all 256 values twice and then 0 to 87, which Base64 writes as 800
  // characters.
  for (int i = 0; i < 600; ++i) picture += char(i % 256);  // every byte, and Base64 longer than a line
  const std::vector<ExchangeEvent> events = {
      Daily("7", "Say \"hi\" & <wave>", "line one\r\nline two\n\ttabbed 'quoted'"),
      Daily("3", "Fête à Zürich — 東京 🎉", ""),
      Special("12", "12", picture),
      Special("13", "12", {}),
  };
  // Writing and then reading must give back equal events, with quotes, ampersands, angle brackets,
  // CR LF, tabs, accents and emoji all intact.
  const auto read = ReadExchangeDocument(WriteExchangeDocument(events));
  ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
  EXPECT_EQ(*read, events);
}

TEST(ExchangeFile, LayoutKeepsTheNamesOrderAndEncodingOfTheFormat) {
  const QString xml = QString::fromUtf8(WriteExchangeDocument({Daily("7", "A", "B"), Special("9", "0", "icon")}));
  EXPECT_TRUE(xml.startsWith(R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>)")) << xml.toStdString();
  // The root element holds the version text 1.2 before its first event.
  EXPECT_TRUE(xml.contains(QRegularExpression(R"(<Brindale_Export>\s*1\.2)"))) << xml.toStdString();
  // Each event element is named after its id, here Event:_7, has its attributes in this fixed
  // order and holds the text "Event: 7".
  EXPECT_TRUE(xml.contains(R"(<Event:_7 EventID="7" Type="daily" Description="A" Details="B" )"
                           R"(Time="2004-03-15 10:00:00" ForeColor="255" BackColor="1" BaseID="0">)"))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains("Event: 7"));
  // A daily event carries no icon element; the special one its bytes as CDATA.
  EXPECT_EQ(xml.count("<Icon_File"), 1);
  // The CDATA holds the Base64 of the four bytes "icon" on a single line.
  EXPECT_TRUE(xml.contains(R"(<Icon_File IconName="cake.png"><![CDATA[aWNvbg==]]></Icon_File>)")) << xml.toStdString();
}

TEST(ExchangeFile, CharactersXmlCannotCarryAreReplacedSoTheFileStillReads) {
  // U+0007 may not appear in XML 1.0, so the writer puts U+FFFD in its place and the read returns
  // that instead of failing.
  const auto read = ReadExchangeDocument(WriteExchangeDocument({Daily("1", QStringLiteral("bell\x07here"), "")}));
  ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
  EXPECT_EQ(read->front().description, QStringLiteral("bell\uFFFDhere"));
}

TEST(ExchangeFile, AFileOfTheOldSystemReads) {
  // Its writer broke Base64 into lines and wrote dates in its own way.
  const QByteArray old =
      "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\r\n<Brindale_Export>1.2"
      "<Event:_5 EventID=\"5\" Type=\"special\" Description=\"Cup\" Details=\" \" Time=\"3/15/2004 10:00:00 AM\" "
      "ForeColor=\"\" BackColor=\"\" BaseID=\"0\">Event: 5<Icon_File IconName=\"cup.png\"><![CDATA[aWNv\r\nbg==]]>"
      "</Icon_File></Event:_5></Brindale_Export>\r\n";
  // This file has a space before "?>", CR LF line ends and Base64 broken by CR LF inside the
  // CDATA, and its time text is kept exactly as written.
  const auto read = ReadExchangeDocument(old);
  ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ(read->front().time, "3/15/2004 10:00:00 AM");
  EXPECT_EQ(read->front().icon->bytes, "icon");
}

TEST(ExchangeFile, DamagedOrHostileDocumentsAreRefused) {
  const QByteArray event =
      R"(<Event:_1 EventID="1" Type="daily" Description="A" Details="" Time="2004-03-15 10:00:00" )"
      R"(ForeColor="1" BackColor="1" BaseID="0">)";
  // Wraps the given markup inside one valid event, so that each case fails only for what it adds.
  const auto wrap = [&](const QByteArray& inside) {
    return "<Brindale_Export>1.2" + event + inside + "</Event:_1></Brindale_Export>";
  };
  // Entities that grow eightfold at each level; this case and the external entity case are refused
  // with a message about the document type.
  const QByteArray laughs =
      "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><Brindale_Export>&c;</Brindale_Export>";
  // 100000 nested elements, where the first unknown <a> already ends the read.
  QByteArray deep = "<Brindale_Export>";
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  // Builds an icon of the given size as the Base64 of repeated 'i' bytes, used on both sides of
  // the size limit.
  const auto icon = [&](qint64 bytes) {
    return wrap("<Icon_File IconName=\"x.png\"><![CDATA[" + QByteArray(bytes, 'i').toBase64() + "]]></Icon_File>");
  };
  QByteArray crowded = "<Brindale_Export>";
  // The loop runs kMaxImportedEvents + 1 times, one event over the limit, each event self-closing.
  for (int i = 0; i <= kMaxImportedEvents; ++i)
    crowded += R"(<Event:_0 EventID="0" Type="daily" Description="" Details="" Time="2004-03-15 10:00:00" )"
               R"(ForeColor="" BackColor="" BaseID="0"/>)";
  const struct {
    const char* name;
    QByteArray xml;
    const char* why;
  } cases[] = {
      {"empty", "", "not a readable XML"},
      {"truncated", wrap("").left(60), "not a readable XML"},
      {"entity expansion", laughs, "document type"},
      {"external entity", "<!DOCTYPE x [<!ENTITY e SYSTEM \"/etc/passwd\">]><Brindale_Export>&e;</Brindale_Export>",
       "document type"},
      {"other root", "<Calendar/>", "not a Brindale export"},
      {"deep nesting", deep, "unexpected element"},
      {"unknown element", "<Brindale_Export><Script/></Brindale_Export>", "unexpected element \"Script\""},
      {"element in an icon", wrap("<Icon_File IconName=\"a.png\"><b/></Icon_File>"), "unexpected element"},
      {"missing attribute", "<Brindale_Export><Event:_1 EventID=\"1\"/></Brindale_Export>", "has no Type"},
      {"name and number differ", wrap("").replace("EventID=\"1\"", "EventID=\"2\""), "carries the number 2"},
      {"icon without a name", wrap("<Icon_File>aWNvbg==</Icon_File>"), "icon has no name"},
      {"icon not Base64", wrap("<Icon_File IconName=\"a.png\">#not base64#</Icon_File>"), "not Base64"},
      {"icon over 16 MiB", icon(kMaxIconBytes + 1), "an icon is larger than 16 MiB"},
      {"more events than one import adds", crowded + "</Brindale_Export>", "it holds more than 200000 events"},
  };
  for (const auto& c : cases) {
    const auto read = ReadExchangeDocument(c.xml);
    // Every case must fail, and its message must contain the expected reason, so a refusal for
    // some other cause still fails the test.
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_TRUE(read.error().message.contains(QLatin1String(c.why)))
        << c.name << ": " << read.error().message.toStdString();
  }
  // An icon of exactly kMaxIconBytes is accepted, so the limit includes its own value.
  const auto largest = ReadExchangeDocument(icon(kMaxIconBytes));
  ASSERT_TRUE(largest.ok()) << largest.error().message.toStdString();
  EXPECT_EQ(largest->front().icon->bytes.size(), kMaxIconBytes);
}

}  // namespace
}  // namespace brindale::exchange
