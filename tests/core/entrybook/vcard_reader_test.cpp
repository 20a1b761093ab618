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

// The full field set the reader returns, with every box empty: each column of the address book
// kind as an empty string, plus an invalid birthday, the show-birthday flag off and no e-mail
// addresses, so the cases can compare with the read fields key by key.
EntryFields Empty() {
  EntryFields f{{ab::kDisplay, QString()}};
  for (const QString& c : AddressBookKind().columns) f.insert(c, QString());
  f.insert(ab::kBirthdate, QDate());
  f.insert(ab::kShowBirthday, false);
  f.insert(ab::kEmail, QStringList());
  return f;
}

// Each contact is exported with a UID and read back; it must give every field it started with and
// must export to the same card again.
TEST(VCardReader, WhatTheExportWritesReadsBackTheSame) {
  EntryFields full = Empty();
  // The texts hold commas, semicolons, a backslash and newlines, which the export has to escape
  // and the reader unescape; the notes also end with eighty two-byte characters, enough to need
  // folding.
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
  EntryFields leapDay = Empty();
  leapDay.insert(ab::kDisplay, QStringLiteral("Leap"));
  // A birthday with no year is stored under kYearlessBirthdayYear, and the export writes it as
  // month and day alone, as the next check shows for 29 February.
  leapDay.insert(ab::kBirthdate, QDate(kYearlessBirthdayYear, 2, 29));
  EXPECT_TRUE(ContactCard(leapDay).contains("\r\nBDAY:--0229\r\n"));
  for (const EntryFields& contact : {full, bare, leapDay}) {
    auto read = ReadContactCard(ContactCard(contact, "uid-1"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->uid, "uid-1");
    // Every key of the source, the empty ones too, must read back with an equal value.
    for (auto it = contact.cbegin(); it != contact.cend(); ++it)
      EXPECT_EQ(read->fields.value(it.key()), it.value()) << it.key().toStdString();
    // The re-export must match too, so nothing the reader adds or changes shows up in the card it
    // writes.
    EXPECT_EQ(ContactCard(read->fields, "uid-1"), ContactCard(contact, "uid-1"));
  }
}

// One hand-written card covers folding, groups, old-style parameters, a tel: URI, quoted TYPE
// lists, a pref flag, a yearless birthday and a PHOTO that lands in no box.
TEST(VCardReader, CardsOfOtherProgramsLandInTheRightBoxes) {
  const QByteArray card =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Other//EN\r\nUID:abc-123\r\n"
      "FN:Carol Danvers-Longname-That-Goes-On-And-On-Forever\r\nN:Danvers;Carol;;Dr.;\r\n"
      "EMAIL;TYPE=INTERNET:second@example.org\r\nEMAIL;TYPE=INTERNET,pref:first@ex\r\n ample.org\r\n"
      "EMAIL:no/slash@example.org\r\n"
      "item1.TEL;TYPE=WORK,VOICE:+1 555 0300\r\nTEL;HOME;CELL:555-0301\r\nTEL;VALUE=uri;TYPE=home:tel:555-0302\r\n"
      "TEL;TYPE=cell:555-0399\r\nTEL;TYPE=\"work,cell\":555-0398\r\n"
      "ADR;TYPE=home:;;3 Elm St;Riverdale;NY;10471;USA\r\nORG:Avengers;Air Force\r\n"
      "BDAY:--0704\r\nPHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\nEND:VCARD\r\n";
  auto read = ReadContactCard(card);
  ASSERT_TRUE(read.ok());
  const EntryFields& f = read->fields;
  EXPECT_EQ(read->uid, "abc-123");
  // Without a NICKNAME the display name comes from FN, cut to the 35 characters the existing
  // comment counts.
  EXPECT_EQ(f.value(ab::kDisplay), "Carol Danvers-Longname-That-Goes-On");  // the nick name's 35 characters
  EXPECT_EQ(f.value(ab::kFirstName), "Carol");
  EXPECT_EQ(f.value(ab::kLastName), "Danvers");
  // The pref-flagged address comes first though it is written second, its fold is removed, and the
  // address holding a slash does not show up in the list.
  EXPECT_EQ(f.value(ab::kEmail), QStringList({"first@example.org", "second@example.org"}));
  // The group prefix item1. does not stop the phone from being read.
  EXPECT_EQ(f.value(ab::kWorkPhone), "+1 555 0300");
  EXPECT_EQ(f.value(ab::kHomeCell), "555-0301");  // the first cell phone of two
  // The tel: prefix of the URI value is dropped.
  EXPECT_EQ(f.value(ab::kHomePhone), "555-0302");
  EXPECT_EQ(f.value(ab::kWorkCell), "555-0398");  // the quoted list, as this program wrote it once
  EXPECT_EQ(f.value(ab::kHomeAddress), "3 Elm St");
  EXPECT_EQ(f.value(ab::kHomeZip), "10471");
  // ORG's parts come back joined by a semicolon and a space.
  EXPECT_EQ(f.value(ab::kCompany), "Avengers; Air Force");
  // A month-and-day birthday becomes that day in kYearlessBirthdayYear.
  EXPECT_EQ(f.value(ab::kBirthdate), QDate(kYearlessBirthdayYear, 7, 4));

  // An empty input, a card with no END line and a calendar are all refused.
  for (const QByteArray& broken : {QByteArray(), QByteArray("BEGIN:VCARD\r\nFN:Cut short\r\n"),
                                   QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n")})
    EXPECT_FALSE(ReadContactCard(broken).ok()) << broken.toStdString();
  auto nameless = ReadContactCard("BEGIN:VCARD\nVERSION:4.0\nEMAIL:x@example.org\nEND:VCARD\n");
  // With no FN, N or NICKNAME the display name falls back to the first e-mail address; this card
  // also uses bare line feeds.
  EXPECT_EQ(nameless->fields.value(ab::kDisplay), "x@example.org");
  // Old Macs' lone CRs, a blank line, a fold with a tab, no line end at the end.
  auto mac = ReadContactCard("BEGIN:VCARD\rVERSION:3.0\r\rFN:Old\r\tMac\rTITLE:Boss\rEND:VCARD");
  ASSERT_TRUE(mac.ok());
  // The tab after the CR is a fold, so FN reads as "OldMac"; the blank line does not stop the
  // read, and TITLE is still read without a final line end.
  EXPECT_EQ(mac->fields.value(ab::kDisplay), "OldMac");
  EXPECT_EQ(mac->fields.value(ab::kTitle), "Boss");
}

// A server's card is held to what the address book itself takes, so a
// later sync never sends a cut copy back over the server's.
TEST(VCardReader, ServerCardsKeepToTheAddressBooksLimits) {
  // Wraps the case's lines in a minimal 3.0 card named Dee, which is the name the refusal messages
  // quote.
  const auto card = [](const QByteArray& lines) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dee\r\n" + lines + "END:VCARD\r\n";
  };
  // An address of exactly kMaxFieldLength characters is kept, and one character more is refused.
  const QByteArray longest(kMaxFieldLength, 'a');
  // Beyond the length rules, the birthday cases read years 1 and 1604, and an omit-year equal to
  // the written year, as no year; other years are kept, and 30 February reads as no date. The
  // quoted-printable cases join soft breaks and decode in the named charset. A trailing "=" in
  // plain text joins nothing, and a fold inside a character is rejoined before decoding.
  const struct {
    const char* name;
    QByteArray lines;
    QString column;
    QVariant value;  // invalid: refused
    const char* why = nullptr;
  } cases[] = {
      {"an address as long as the box", "ADR;TYPE=home:;;" + longest + ";;;;\r\n", ab::kHomeAddress,
       QString(longest)},
      {"a longer address", "ADR;TYPE=home:;;" + longest + "a;;;;\r\n", {}, {},
       "the home address of the contact \"Dee\" is longer than the 255 characters the address book keeps"},
      {"a longer office phone", "TEL;TYPE=work:" + longest + "5\r\n", {}, {}, "the office phone of the contact"},
      {"long notes", "NOTE:" + QByteArray(5000, 'n') + "\r\n", ab::kNotes, QString(5000, 'n')},
      {"a birthday in year 1", "BDAY:0001-01-15\r\n", ab::kBirthdate, QDate(kYearlessBirthdayYear, 1, 15)},
      {"a birthday in year 1604", "BDAY:16040704\r\n", ab::kBirthdate, QDate(kYearlessBirthdayYear, 7, 4)},
      {"a birthday in 1753", "BDAY:1753-01-01\r\n", ab::kBirthdate, QDate(1753, 1, 1)},
      {"a birthday on 29 February without a year", "BDAY:--0229\r\n", ab::kBirthdate,
       QDate(kYearlessBirthdayYear, 2, 29)},
      {"a birthday on 29 February without a year, 3.0", "BDAY:--02-29\r\n", ab::kBirthdate,
       QDate(kYearlessBirthdayYear, 2, 29)},
      {"Apple's birthday without a year", "BDAY;X-APPLE-OMIT-YEAR=1604;VALUE=date:1604-02-29\r\n", ab::kBirthdate,
       QDate(kYearlessBirthdayYear, 2, 29)},
      {"Apple's, with a year the calendar shows standing for none", "BDAY;X-APPLE-OMIT-YEAR=1900:1900-03-15\r\n",
       ab::kBirthdate, QDate(kYearlessBirthdayYear, 3, 15)},
      {"Apple's, with a year", "BDAY;X-APPLE-OMIT-YEAR=1604:1990-03-15\r\n", ab::kBirthdate, QDate(1990, 3, 15)},
      {"a day that is none", "BDAY:--0230\r\n", ab::kBirthdate, QDate()},
      {"quoted-printable in UTF-8", "N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:M=C3=BCller;J=C3=BCrgen;;;\r\n",
       ab::kFirstName, QString::fromUtf8("Jürgen")},
      {"quoted-printable in Latin-1, broken over lines",
       "NOTE;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Gr=FC=DFe=0D=0Aaus K=\r\n=F6ln =3D 1\r\n", ab::kNotes,
       QString::fromUtf8("Grüße\r\naus Köln = 1")},
      {"an equals sign at the end of plain text", "NOTE:a=\r\nTITLE:Boss\r\n", ab::kTitle, QString("Boss")},
      {"a fold inside a character", "NOTE:Gr\xC3\r\n \xBC\xC3\r\n\t\x9F" "e\r\n", ab::kNotes,
       QString::fromUtf8("Grüße")},
  };
  for (const auto& c : cases) {
    auto read = ReadContactCard(card(c.lines));
    // A case with a why must be refused with a message holding it; any other must read and give
    // the expected value in its column.
    if (c.why) {
      ASSERT_FALSE(read.ok()) << c.name;
      EXPECT_TRUE(read.error().message.contains(QLatin1String(c.why))) << c.name << ": "
                                                                       << read.error().message.toStdString();
    } else {
      ASSERT_TRUE(read.ok()) << c.name << ": " << read.error().message.toStdString();
      EXPECT_EQ(read->fields.value(c.column), c.value) << c.name;
    }
  }
}

}  // namespace
}  // namespace brindale::contacts
