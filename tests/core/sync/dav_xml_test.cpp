// A multistatus answer reads the same whole and in pieces of any size (as it
// arrives from the network), each response handed on once it is whole; an
// answer that breaks off or goes wrong is refused, after the responses
// before the fault were handed on.
#include <gtest/gtest.h>

#include "core/sync/dav_xml.h"

namespace brindale::sync {
namespace {

// The answer packs the cases the tests check: a percent-encoded href, an etag wrapped in blanks,
// CDATA holding & and <, a 404 propstat whose property must be dropped, an href given as a full
// URL, a foreign-namespace property with a child inside its text, a response nested in
// responsedescription that is no entry, a response with a status but no propstat, and a sync token
// after the responses.
const QByteArray kAnswer = R"(<?xml version="1.0" encoding="utf-8"?>
<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
 <d:response>
  <d:href>/ann/cal/a%20b.ics</d:href>
  <d:propstat>
   <d:prop>
    <d:getetag> "e1" </d:getetag>
    <c:calendar-data><![CDATA[BEGIN:VCALENDAR
SUMMARY:Tom & Jerry <3
END:VCALENDAR
]]></c:calendar-data>
   </d:prop>
   <d:status>HTTP/1.1 200 OK</d:status>
  </d:propstat>
  <d:propstat>
   <d:prop><d:displayname>not found</d:displayname></d:prop>
   <d:status>HTTP/1.1 404 Not Found</d:status>
  </d:propstat>
 </d:response>
 <d:response>
  <d:href>http://127.0.0.1:5232/ann/cal/</d:href>
  <d:propstat>
   <d:prop>
    <d:resourcetype><d:collection/><c:calendar/></d:resourcetype>
    <c:supported-calendar-component-set><c:comp name="VEVENT"/><c:comp name="VTODO"/></c:supported-calendar-component-set>
    <d:current-user-principal><d:href>/ann/</d:href></d:current-user-principal>
    <x:odd xmlns:x="urn:x">A &amp; B<x:inner>left out</x:inner> C</x:odd>
   </d:prop>
   <d:status>HTTP/1.1 200 OK</d:status>
  </d:propstat>
 </d:response>
 <d:responsedescription><d:response><d:href>/not/an/entry</d:href></d:response></d:responsedescription>
 <d:response><d:href>/ann/cal/gone.ics</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>
 <d:sync-token>http://radicale.org/ns/sync/42</d:sync-token>
</d:multistatus>
)";

// Every field of an entry, properties sorted by name.
QString Described(const DavEntry& e) {
  QStringList props;
  // Each property becomes one string of its text and its href, element and name lists; sorting
  // afterwards makes the description independent of the order the properties container yields.
  for (auto it = e.properties.cbegin(); it != e.properties.cend(); ++it)
    props << QStringLiteral("%1=[%2] hrefs(%3) elements(%4) names(%5)")
                 .arg(it.key(), it->text, it->hrefs.join(u','), it->elements.join(u','), it->names.join(u','));
  props.sort();
  return QStringLiteral("%1 %2 %3").arg(e.href).arg(e.status).arg(props.join(QStringLiteral("; ")));
}

// Feeds xml in slices of size bytes, so size 7 on 20 bytes sends 0-6, 7-13 and 14-19. Feeding
// stops at the first Add that fails, yet Finish is still called; added receives the last Add's
// status, which stays the default when xml is empty and nothing is fed.
QStringList ReadInPieces(const QByteArray& xml, qsizetype size, Status* added = nullptr, Status* finished = nullptr) {
  QStringList out;
  // Accepting every entry lets the reading run to the end.
  MultistatusReader reader([&](DavEntry&& e) {
    out << Described(e);
    return Status::Ok();
  });
  Status add;
  for (qsizetype at = 0; at < xml.size() && add; at += size) add = reader.Add(xml.mid(at, size));
  if (added) *added = add;
  if (finished) *finished = reader.Finish();
  return out;
}

TEST(MultistatusReader, ReadsEveryResponseAsAWholeAnswerDoesWhateverPiecesItComesIn) {
  auto whole = ParseMultistatus(kAnswer);
  ASSERT_TRUE(whole) << whole.error().message.toStdString();
  EXPECT_EQ(whole->syncToken, "http://radicale.org/ns/sync/42");
  ASSERT_EQ(whole->entries.size(), 3u);
  const DavEntry& item = whole->entries[0];
  // The %20 is decoded to a blank.
  EXPECT_EQ(item.href, "/ann/cal/a b.ics");
  // The blanks around the etag are dropped, its quotes kept.
  EXPECT_EQ(item.Text(kDav + "getetag"), "\"e1\"");
  // CDATA comes through literally, & and < untouched, without its final newline.
  EXPECT_EQ(item.Text(kCalDav + "calendar-data"), "BEGIN:VCALENDAR\nSUMMARY:Tom & Jerry <3\nEND:VCALENDAR");
  EXPECT_FALSE(item.Has(kDav + "displayname")) << "a property of a 404 propstat";
  const DavEntry& calendar = whole->entries[1];
  // A full URL keeps only its path.
  EXPECT_EQ(calendar.href, "/ann/cal/");
  // Element names read as namespace plus local name, the form that "{urn:x}odd" below spells out.
  EXPECT_EQ(calendar.properties.value(kDav + "resourcetype").elements,
            QStringList({kDav + "collection", kCalDav + "calendar"}));
  EXPECT_EQ(calendar.properties.value(kCalDav + "supported-calendar-component-set").names,
            QStringList({"VEVENT", "VTODO"}));
  EXPECT_EQ(calendar.properties.value(kDav + "current-user-principal").hrefs, QStringList({"/ann/"}));
  EXPECT_EQ(calendar.Text("{urn:x}odd"), "A & B C") << "its own text, not that of what it holds";
  // The response inside responsedescription is skipped, so the third entry is the one whose status
  // sits directly in the response.
  EXPECT_EQ(whole->entries[2].href, "/ann/cal/gone.ics");
  EXPECT_EQ(whole->entries[2].status, 404);

  QStringList expected;
  for (const DavEntry& e : whole->entries) expected << Described(e);
  // Size 1 cuts through every tag, entity, CDATA marker and name, yet the same descriptions must
  // come out in the same order.
  for (const qsizetype size : {1, 2, 3, 7, 64, 1000}) {
    SCOPED_TRACE(size);
    Status added, finished;
    EXPECT_EQ(ReadInPieces(kAnswer, size, &added, &finished), expected);
    EXPECT_TRUE(added);
    EXPECT_TRUE(finished);
  }
}

TEST(MultistatusReader, RefusesWhatIsNoWholeMultistatusAfterHandingOnTheResponsesBeforeTheFault) {
  // The first opening tag after the first closing one starts the second response; 40 bytes past it
  // lies inside that response while the first is whole.
  const qsizetype second = kAnswer.indexOf("<d:response>", kAnswer.indexOf("</d:response>"));
  const struct {
    const char* name;
    QByteArray xml;
    // Entries delivered before the refusal.
    int handedOn;
    bool refusedWhileAdding;  // else only at the end
  } cases[] = {
      {"empty", "", 0, false},
      {"another root", "<d:propfind xmlns:d=\"DAV:\"><d:prop/></d:propfind>", 0, true},
      {"cut short in the second response", kAnswer.left(second + 40), 1, false},
      {"a control character in the second response", kAnswer.left(second + 40) + '\x01' + kAnswer.mid(second + 40),
       1, true},
      {"more after the end", kAnswer + "<d:multistatus xmlns:d=\"DAV:\"/>", 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const qsizetype size : {1, 5, 100000}) {
      Status added, finished;
      EXPECT_EQ(ReadInPieces(c.xml, size, &added, &finished).size(), c.handedOn);
      EXPECT_EQ(added.ok(), !c.refusedWhileAdding);
      // The refusal checked is Add's when adding failed, else Finish's; either way one of the two
      // must fail.
      const Status& refusal = added ? finished : added;
      ASSERT_FALSE(refusal);
      EXPECT_TRUE(refusal.error().message.startsWith("The server's answer is no WebDAV answer Brindale can read"));
    }
    // Reading the same bytes whole is refused too.
    EXPECT_FALSE(ParseMultistatus(c.xml));
  }
}

TEST(MultistatusReader, AResponseRefusedEndsTheReadingWithItsError) {
  int handedOn = 0;
  MultistatusReader reader([&](DavEntry&&) {
    ++handedOn;
    // An error from the callback stops the reading: Add hands back the callback's own code, and
    // the second response is never delivered although the whole answer came in one Add.
    return Status(MakeError(7, "the disk is full"));
  });
  const Status s = reader.Add(kAnswer);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().code, 7);
  EXPECT_EQ(handedOn, 1);
}

}  // namespace
}  // namespace brindale::sync
