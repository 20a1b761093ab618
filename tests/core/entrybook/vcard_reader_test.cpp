// Reading contacts from vCards: whatever the export writes reads back the
// same, and cards other programs write (3.0, folded, grouped, without a
// nick name or a birth year) land in the right boxes.
#include <QDate>
#include <gtest/gtest.h>

#include "core/contacts/address_book.h"
#include "core/contacts/vcard.h"
#include "core/contacts/vcard_reader.h"

namespace brindale::contacts {
namespace {

using entrybook::EntryFields;
namespace ab = column;

EntryFields Empty() {
  EntryFields f{{ab::kDisplay, QString()}};
  for (const QString& c : AddressBookKind().columns) f.insert(c, QString());
  f.insert(ab::kBirthdate, QDate());
  f.insert(ab::kShowBirthday, false);
  f.insert(ab::kEmail, QStringList());
  return f;
}

TEST(VCardReader, WhatTheExportWritesReadsBackTheSame) {
  EntryFields full = Empty();
  const std::pair<QString, QString> texts[] = {
      {ab::kDisplay, "Bob, the; builder"},
      {ab::kFirstName, "Bob"},
      {ab::kMiddleName, "Q."},
      {ab::kLastName, "Smith; Jones"},
      {ab::kHomeUrl, "https://bob.example/a,b;c"},
      {ab::kHomeAddress, "1 Main St\nFlat 2"},
      {ab::kHomeCity, "Springfield"},
      {ab::kHomeState, "IL"},
      {ab::kHomeZip, "62701"},
      {ab::kHomePhone, "555-0100"},
      {ab::kHomeCell, "555-0101"},
      {ab::kHomeFax, "555-0102"},
      {ab::kCompany, "Acme; Inc"},
      {ab::kTitle, "Boss"},
      {ab::kWorkAddress, "2 Side Rd"},
      {ab::kWorkCity, "Shelbyville"},
      {ab::kWorkState, "IL"},
      {ab::kWorkZip, "62565"},
      {ab::kWorkPhone, "555-0200"},
      {ab::kWorkCell, "555-0201"},
      {ab::kWorkFax, "555-0202"},
      {ab::kNotes, QString("Line one\nLine two \\ with backslash, comma; semicolon ") + QString(80, QChar(0x00E9))},
  };
  for (const auto& [c, text] : texts) full.insert(c, text);
  full.insert(ab::kEmail, QStringList{"bob@example.org", "b.smith@work.example"});
  full.insert(ab::kBirthdate, QDate(1961, 2, 28));
  EntryFields bare = Empty();
  bare.insert(ab::kDisplay, QStringLiteral("Zoë"));
  for (const EntryFields& contact : {full, bare}) {
    auto read = ReadContactCard(ContactCard(contact, "uid-1"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->uid, "uid-1");
    for (auto it = contact.cbegin(); it != contact.cend(); ++it)
      EXPECT_EQ(read->fields.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(ContactCard(read->fields, "uid-1"), ContactCard(contact, "uid-1"));
  }
}

TEST(VCardReader, CardsOfOtherProgramsLandInTheRightBoxes) {
  const QByteArray card =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Other//EN\r\nUID:abc-123\r\n"
      "FN:Carol Danvers-Longname-That-Goes-On-And-On-Forever\r\nN:Danvers;Carol;;Dr.;\r\n"
      "EMAIL;TYPE=INTERNET:second@example.org\r\nEMAIL;TYPE=INTERNET,pref:first@ex\r\n ample.org\r\n"
      "EMAIL:no/slash@example.org\r\n"
      "item1.TEL;TYPE=WORK,VOICE:+1 555 0300\r\nTEL;HOME;CELL:555-0301\r\nTEL;VALUE=uri;TYPE=home:tel:555-0302\r\n"
      "TEL;TYPE=cell:555-0399\r\n"
      "ADR;TYPE=home:;;3 Elm St;Riverdale;NY;10471;USA\r\nORG:Avengers;Air Force\r\n"
      "BDAY:--0704\r\nPHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\nEND:VCARD\r\n";
  auto read = ReadContactCard(card);
  ASSERT_TRUE(read.ok());
  const EntryFields& f = read->fields;
  EXPECT_EQ(read->uid, "abc-123");
  EXPECT_EQ(f.value(ab::kDisplay), "Carol Danvers-Longname-That-Goes-On");  // the nick name's 35 characters
  EXPECT_EQ(f.value(ab::kFirstName), "Carol");
  EXPECT_EQ(f.value(ab::kLastName), "Danvers");
  EXPECT_EQ(f.value(ab::kEmail), QStringList({"first@example.org", "second@example.org"}));
  EXPECT_EQ(f.value(ab::kWorkPhone), "+1 555 0300");
  EXPECT_EQ(f.value(ab::kHomeCell), "555-0301");  // the first cell phone of two
  EXPECT_EQ(f.value(ab::kHomePhone), "555-0302");
  EXPECT_EQ(f.value(ab::kHomeAddress), "3 Elm St");
  EXPECT_EQ(f.value(ab::kHomeZip), "10471");
  EXPECT_EQ(f.value(ab::kCompany), "Avengers; Air Force");
  EXPECT_EQ(f.value(ab::kBirthdate), QDate(1900, 7, 4));

  for (const QByteArray& broken : {QByteArray(), QByteArray("BEGIN:VCARD\r\nFN:Cut short\r\n"),
                                   QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n")})
    EXPECT_FALSE(ReadContactCard(broken).ok()) << broken.toStdString();
  auto nameless = ReadContactCard("BEGIN:VCARD\nVERSION:4.0\nEMAIL:x@example.org\nEND:VCARD\n");
  EXPECT_EQ(nameless->fields.value(ab::kDisplay), "x@example.org");
}

}  // namespace
}  // namespace brindale::contacts
