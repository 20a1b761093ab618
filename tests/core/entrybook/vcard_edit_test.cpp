// Editing a server's card: the property of the field changed here is
// rewritten where it stood and every other line (photos, a second phone,
// countries, groups, other programs' properties, the card's own folding)
// stays byte for byte; where that cannot say the change, it is refused.
#include <QDate>
#include <QDateTime>
#include <QStringDecoder>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "core/contacts/address_book.h"
#include "core/contacts/vcard.h"
#include "core/contacts/vcard_edit.h"
#include "core/contacts/vcard_reader.h"

namespace brindale::contacts {
namespace {

using entrybook::EntryFields;
namespace ab = column;

// As an iPhone writes a card: 3.0, Apple's groups and labels, a year-less
// birthday in year 1604, a photo folded at its own width.
const QByteArray kApple =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//iPhone OS 17.2//EN\r\n"
    "N:Danvers;Carol;Marie;Dr.;\r\nFN:Dr. Carol Marie Danvers\r\nNICKNAME:Carol\r\n"
    "ORG:Avengers;Air Force;\r\nTITLE:Captain\r\n"
    "item1.EMAIL;type=INTERNET;type=pref:carol@example.org\r\nitem1.X-ABLabel:_$!<Other>!$_\r\n"
    "EMAIL;type=INTERNET;type=WORK:carol@work.example\r\n"
    "TEL;type=HOME;type=VOICE;type=pref:+1 555 0100\r\nTEL;type=CELL;type=VOICE:+1 555 0101\r\n"
    "TEL;type=HOME;type=VOICE:+1 555 0199\r\n"
    "item2.ADR;type=HOME;type=pref:;;3 Elm St;Riverdale;NY;10471;USA\r\nitem2.X-ABADR:us\r\n"
    "ADR;type=HOME:;;9 Second St;Springfield;;;USA\r\n"
    "BDAY;X-APPLE-OMIT-YEAR=1604;VALUE=date:1604-02-29\r\nNOTE:Met at the base\\, 1995\r\n"
    "CATEGORIES:Friends,Avengers\r\nX-SOCIALPROFILE;type=twitter:https://twitter.com/carol\r\n"
    "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgH\r\n"
    "  BwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0Hyc5PTgy\r\n"
    "  PC4zNDL/2wBDAQkJCQwLDBgNDRgyIRwhMjIyMjIyMjIyMjIyMjIyMjIyMjIyMjIy\r\n"
    "UID:8A5F1C2E-1111-2222-3333-444455556666\r\nREV:2024-01-15T10:00:00Z\r\nEND:VCARD\r\n";

// As Evolution or a web address book writes one: 4.0, a tel: URI, an
// address with a LABEL and a country, a photo as a data: URI.
const QByteArray kEvolution =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1\r\n"
    "FN:Bob Smith\r\nN:Smith;Bob;;;\r\nEMAIL;TYPE=home;PREF=1:bob@example.org\r\n"
    "TEL;VALUE=uri;TYPE=\"home,voice\":tel:+1-555-0100\r\nTEL;TYPE=home,voice:+1-555-0199\r\n"
    "ADR;TYPE=work;LABEL=\"2 Side Rd\\nShelbyville\":;Suite 5;2 Side Rd;Shelbyville;IL;62565;USA\r\n"
    "ADR;TYPE=home:;;1 Main St,Flat 2;Springfield;IL;62701;\r\n"
    "BDAY:--0704\r\nNOTE:Plays golf on Sundays\\, mostly.\r\nCATEGORIES:work,golf\r\n"
    "X-EVOLUTION-FILE-AS:Smith\\, Bob\r\nX-EVOLUTION-BLOG-URL:https://bob.example/blog\r\n"
    "PHOTO:data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAA\r\n"
    " DUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==\r\n"
    "REV:20240115T100000Z\r\nEND:VCARD\r\n";

// vCard 2.1 as old phones write it: a quoted-printable name, an address
// that is only its country.
const QByteArray kPhone =
    "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:M=C3=BCller;J=C3=BCrgen;;;\r\n"
    "FN;CHARSET=UTF-8:J\xC3\xBCrgen M\xC3\xBCller\r\nTEL;HOME;VOICE:030 1234\r\nADR;HOME:;;;;;;Germany\r\n"
    "END:VCARD\r\n";

// The revision time handed to every edit; where a card has a REV line, the expected new line is
// this instant written in that card's own style, with dashes and colons for one card and without
// them for the other.
const QDateTime kRevised(QDate(2025, 6, 1), QTime(12, 0), QTimeZone::utc());

// The content lines of a card, each as it reads and as it is written.
std::vector<std::pair<QString, QByteArray>> Lines(const QByteArray& card) {
  std::vector<std::pair<QString, QByteArray>> lines;
  // Walks the bytes once and cuts a logical line at each newline that ends it; start marks where
  // the current logical line began, so a folded line spans several physical lines before it is
  // cut.
  for (qsizetype start = 0, i = 0; i < card.size(); ++i) {
    // A newline followed by a space or tab is a fold and the line goes on; any other newline, or a
    // newline that is the card's last byte, ends the line.
    const bool lineEnd = card[i] == '\n' && (i + 1 == card.size() || (card[i + 1] != ' ' && card[i + 1] != '\t'));
    if (!lineEnd) continue;
    // The raw slice keeps the fold breaks, the fold whitespace and the line end exactly as stored,
    // so the byte comparison below can tell whether an untouched line kept its folding through the
    // edit.
    QByteArray raw = card.mid(start, i + 1 - start);
    QByteArray text = raw;
    // Each replace drops a break together with the one space or tab after it, so "NO\r\n TE"
    // unfolds to "NOTE"; the CRLF forms go first, since removing "\n " first would leave the CR
    // behind in the text.
    text.replace("\r\n ", "").replace("\r\n\t", "").replace("\n ", "").replace("\n\t", "");
    // Decoding happens only after unfolding, so a multi-byte character that a fold splits comes
    // back whole; trimmed drops the line end so texts match the expected strings, which carry
    // none.
    lines.emplace_back(QString::fromUtf8(text.trimmed()), raw);
    start = i + 1;
  }
  return lines;
}

// Only the unfolded texts, in card order, so whole cards can be compared line by line whatever the
// folding.
QStringList Texts(const QByteArray& card) {
  QStringList texts;
  for (const auto& [text, raw] : Lines(card)) texts << text;
  return texts;
}

// One expected difference between the original card and the edited one, applied as a
// find-and-replace on the list of line texts.
struct Change {
  QString was;
  QStringList becomes;  // empty: dropped; the line and more: added after it
};

// Every case starts from a sample card and changes one field. It expects the card's own line list
// with exactly the listed changes plus a REV update, then checks the bytes, the line lengths, the
// line ends and a round trip.
TEST(VCardEdit, OnlyTheChangedFieldsPropertyIsRewritten) {
  using Edit = std::function<void(EntryFields&)>;
  // Builds an edit that overwrites one column with a value, for the cases that touch a single
  // column.
  const auto set = [](const QString& column, const QVariant& value) {
    return [column, value](EntryFields& f) { f.insert(column, value); };
  };
  // Eighty two-byte characters push the NOTE line past 75 octets, so the editor has to fold it;
  // foldedNotes is its unfolded text, with the newline and comma escaped as the card writes them.
  const QString notes = QStringLiteral("Line one\nLine two, ") + QString(80, QChar(0x00E9));
  const QString foldedNotes = QStringLiteral("NOTE:Line one\\nLine two\\, ") + QString(80, QChar(0x00E9));
  const struct {
    const char* name;
    const QByteArray& card;
    Edit edit;
    std::vector<Change> changes;
  } cases[] = {
      {"an e-mail address", kApple,
       [](EntryFields& f) { f.insert(ab::kEmail, QStringList{"carol@new.example", "carol@work.example"}); },
       {{"item1.EMAIL;type=INTERNET;type=pref:carol@example.org",
         {"item1.EMAIL;type=INTERNET;type=pref:carol@new.example"}}}},
      {"an e-mail address added", kApple,
       [](EntryFields& f) {
         // Adding a third address keeps the first two lines as they are and puts a plain EMAIL
         // line right after the last existing one, as the case's change says.
         f.insert(ab::kEmail, QStringList{"carol@example.org", "carol@work.example", "cd@example.net"});
       },
       {{"EMAIL;type=INTERNET;type=WORK:carol@work.example",
         {"EMAIL;type=INTERNET;type=WORK:carol@work.example", "EMAIL:cd@example.net"}}}},
      {"the first e-mail address taken off, with its label", kApple,
       [](EntryFields& f) { f.insert(ab::kEmail, QStringList{"carol@work.example"}); },
       {{"item1.EMAIL;type=INTERNET;type=pref:carol@example.org", {}}, {"item1.X-ABLabel:_$!<Other>!$_", {}}}},
      {"the first name, the full name following", kApple, set(ab::kFirstName, "Caroline"),
       {{"N:Danvers;Carol;Marie;Dr.;", {"N:Danvers;Caroline;Marie;Dr.;"}},
        {"FN:Dr. Carol Marie Danvers", {"FN:Dr. Caroline Marie Danvers"}}}},
      {"the nick name", kApple, set(ab::kDisplay, "Captain Marvel"),
       {{"NICKNAME:Carol", {"NICKNAME:Captain Marvel"}}}},
      {"a birthday without a year, in Apple's year for none", kApple,
       set(ab::kBirthdate, QDate(kYearlessBirthdayYear, 3, 1)),
       {{"BDAY;X-APPLE-OMIT-YEAR=1604;VALUE=date:1604-02-29", {"BDAY;X-APPLE-OMIT-YEAR=1604;VALUE=date:1604-03-01"}}}},
      {"a birthday with a year on Apple's card", kApple, set(ab::kBirthdate, QDate(1961, 2, 28)),
       {{"BDAY;X-APPLE-OMIT-YEAR=1604;VALUE=date:1604-02-29", {"BDAY;X-APPLE-OMIT-YEAR=1604;VALUE=date:1961-02-28"}}}},
      {"the company, in the organisation's parts", kApple, set(ab::kCompany, "Avengers; Space Force"),
       {{"ORG:Avengers;Air Force;", {"ORG:Avengers;Space Force;"}}}},
      {"the title cleared", kApple, set(ab::kTitle, ""), {{"TITLE:Captain", {}}}},
      {"the cell phone cleared, the second home phone kept", kApple, set(ab::kHomeCell, ""),
       {{"TEL;type=CELL;type=VOICE:+1 555 0101", {}}}},
      {"an office phone set", kApple, set(ab::kWorkPhone, "555-0200"),
       {{"TEL;type=HOME;type=VOICE:+1 555 0199", {"TEL;type=HOME;type=VOICE:+1 555 0199", "TEL;TYPE=work,voice:555-0200"}}}},
      {"the home zip, the country and Apple's label kept", kApple, set(ab::kHomeZip, "10472"),
       {{"item2.ADR;type=HOME;type=pref:;;3 Elm St;Riverdale;NY;10471;USA",
         {"item2.ADR;type=HOME;type=pref:;;3 Elm St;Riverdale;NY;10472;USA"}}}},
      {"long notes on two lines", kApple, set(ab::kNotes, notes), {{"NOTE:Met at the base\\, 1995", {foldedNotes}}}},
      {"a home phone written as a tel: URI", kEvolution, set(ab::kHomePhone, "+1-555-0111"),
       {{"TEL;VALUE=uri;TYPE=\"home,voice\":tel:+1-555-0100", {"TEL;VALUE=uri;TYPE=\"home,voice\":tel:+1-555-0111"}}}},
      {"the last name on a card with no nick name, which keeps the one here", kEvolution, set(ab::kLastName, "Jones"),
       {{"FN:Bob Smith", {"FN:Bob Jones"}},
        {"N:Smith;Bob;;;", {"N:Jones;Bob;;;"}},
        {"REV:20240115T100000Z", {"REV:20240115T100000Z", "NICKNAME:Bob Smith"}}}},
      {"a birthday without a year, RFC 6350's way", kEvolution,
       set(ab::kBirthdate, QDate(kYearlessBirthdayYear, 2, 29)), {{"BDAY:--0704", {"BDAY:--0229"}}}},
      {"a birth year given", kEvolution, set(ab::kBirthdate, QDate(1990, 7, 4)), {{"BDAY:--0704", {"BDAY:19900704"}}}},
      {"the office zip, the LABEL that says the old one dropped", kEvolution, set(ab::kWorkZip, "62566"),
       {{"ADR;TYPE=work;LABEL=\"2 Side Rd\\nShelbyville\":;Suite 5;2 Side Rd;Shelbyville;IL;62565;USA",
         {"ADR;TYPE=work:;Suite 5;2 Side Rd;Shelbyville;IL;62566;USA"}}}},
      {"two street lines, still two", kEvolution, set(ab::kHomeAddress, "1 Main St,Flat 3"),
       {{"ADR;TYPE=home:;;1 Main St,Flat 2;Springfield;IL;62701;", {"ADR;TYPE=home:;;1 Main St,Flat 3;Springfield;IL;62701;"}}}},
      {"a title where the card has none", kEvolution, set(ab::kTitle, "Golfer"),
       {{"REV:20240115T100000Z", {"REV:20240115T100000Z", "TITLE:Golfer"}}}},
      {"the notes cleared", kEvolution, set(ab::kNotes, ""), {{"NOTE:Plays golf on Sundays\\, mostly.", {}}}},
      {"a first name in a quoted-printable name", kPhone, set(ab::kFirstName, "Hans"),
       {{QString::fromUtf8("N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:M=C3=BCller;J=C3=BCrgen;;;"),
         {QString::fromUtf8("N:Müller;Hans;;;")}},
        {QString::fromUtf8("FN;CHARSET=UTF-8:Jürgen Müller"), {QString::fromUtf8("FN;CHARSET=UTF-8:Hans Müller")}},
        {"ADR;HOME:;;;;;;Germany", {"ADR;HOME:;;;;;;Germany", QString::fromUtf8("NICKNAME:Jürgen Müller")}}}},
      {"a home address where the card has only its country", kPhone, set(ab::kHomeAddress, "Hauptstr. 1"),
       {{"ADR;HOME:;;;;;;Germany", {"ADR;HOME:;;Hauptstr. 1;;;;Germany"}}}},
  };
  for (const auto& c : cases) {
    // The starting fields are what the reader makes of the card itself, so every column but the
    // edited one already agrees with the card.
    auto read = ReadContactCard(c.card);
    ASSERT_TRUE(read.ok()) << c.name;
    EntryFields now = read->fields;
    c.edit(now);
    // The editor gets the original bytes, the whole field set after the edit and the revision
    // time; it has to work out for itself which properties differ.
    auto edited = EditContactCard(c.card, now, kRevised);
    ASSERT_TRUE(edited.ok()) << c.name << ": " << edited.error().message.toStdString();

    // The expected result starts as the original's line texts and is then rewritten change by
    // change.
    QStringList expected = Texts(c.card);
    std::vector<Change> changes = c.changes;
    // Both REV styles are added to every case; only the one the card holds applies, and the other
    // is skipped below. The phone card has no REV line, so both are skipped, and the comparison
    // then shows that no REV line is added to it.
    changes.push_back({"REV:2024-01-15T10:00:00Z", {"REV:2025-06-01T12:00:00Z"}});
    changes.push_back({"REV:20240115T100000Z", {"REV:20250601T120000Z"}});
    // Changes apply in list order on the list as rewritten so far. In the last-name case the REV
    // line is first replaced by itself plus NICKNAME, then the REV change finds it again at the
    // same place and updates it, leaving NICKNAME after it.
    for (const Change& change : changes) {
      // indexOf takes the first line with that text; a REV text the card lacks is skipped, while
      // any other missing text fails the case.
      const qsizetype at = expected.indexOf(change.was);
      if (at < 0 && change.was.startsWith(QStringLiteral("REV:"))) continue;
      ASSERT_GE(at, 0) << c.name << ": " << change.was.toStdString();
      expected.removeAt(at);
      // Inserting becomes[k] at at + k puts the new lines where the old one stood, in their listed
      // order; an empty list just removes the line.
      for (qsizetype k = 0; k < change.becomes.size(); ++k) expected.insert(at + k, change.becomes[k]);
    }
    // This compares unfolded texts only; the bytes of each line are checked next.
    EXPECT_EQ(Texts(*edited), expected) << c.name;

    // The lines left alone keep their bytes, folds and all; the lines
    // written keep to 75 octets without splitting a character.
    std::map<QString, QByteArray> kept;
    // Original lines keyed by text; a text that occurs twice keeps its first raw form, since
    // emplace does not overwrite.
    for (const auto& [text, raw] : Lines(c.card)) kept.emplace(text, raw);
    // An edited line whose text the original also had must match those bytes exactly, folds
    // included, like the folded PHOTO lines; any other line was written by the editor and is
    // checked for length and encoding instead.
    for (const auto& [text, raw] : Lines(*edited)) {
      if (kept.count(text)) {
        EXPECT_EQ(raw, kept[text]) << c.name;
        continue;
      }
      // Splitting at line feeds yields the physical lines of one written line, each still ending
      // with its CR.
      for (const QByteArray& physical : raw.split('\n')) {
        EXPECT_LE(physical.size(), 76) << c.name << ": " << physical.toStdString();  // with its CR
        // A fresh decoder per piece means a character cut at a fold leaves the next piece starting
        // with bytes that cannot begin a character, which the decoder reports as an error.
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)utf8.decode(physical);
        EXPECT_FALSE(utf8.hasError()) << c.name;
      }
    }
    // Each line feed in the edited card has a CR before it, so no bare line feed is written into
    // these CRLF cards.
    EXPECT_EQ(edited->count("\r\n"), edited->count('\n')) << c.name;

    // Reading the edited card back must give fields that export to the same card as the edited
    // fields, so the comparison goes through the exporter rather than field by field.
    auto back = ReadContactCard(*edited);
    ASSERT_TRUE(back.ok()) << c.name;
    EXPECT_EQ(ContactCard(back->fields), ContactCard(now)) << c.name;
  }
}

// With the fields exactly as read, the editor returns the input unchanged byte for byte, REV
// included, for each sample card.
TEST(VCardEdit, ACardLeftAsItWasComesBackAsItWas) {
  // The same card with every CRLF turned into a bare line feed, its PHOTO fold included, to check
  // that the editor keeps the card's own line ends.
  QByteArray lineFeeds = kEvolution;
  lineFeeds.replace("\r\n", "\n");
  for (const QByteArray& card : {kApple, kEvolution, kPhone, lineFeeds}) {
    auto read = ReadContactCard(card);
    ASSERT_TRUE(read.ok());
    auto edited = EditContactCard(card, read->fields, kRevised);
    ASSERT_TRUE(edited.ok()) << edited.error().message.toStdString();
    // Equality of the whole byte array shows that an unchanged card gets no new REV either.
    EXPECT_EQ(*edited, card);
  }
  // A card with line feeds alone gets them on the lines written too.
  auto read = ReadContactCard(lineFeeds);
  // The read result is used without a check here, since the loop above already read this card
  // successfully.
  read->fields.insert(ab::kEmail, QStringList{"robert@example.org"});
  auto edited = EditContactCard(lineFeeds, read->fields, kRevised);
  ASSERT_TRUE(edited.ok());
  QByteArray expected = lineFeeds;
  // Only the EMAIL value and the REV line change, and both written lines end with a bare line feed
  // like the rest of the card; the EMAIL parameters stay as they were.
  expected.replace("EMAIL;TYPE=home;PREF=1:bob@example.org\n", "EMAIL;TYPE=home;PREF=1:robert@example.org\n")
      .replace("REV:20240115T100000Z\n", "REV:20250601T120000Z\n");
  EXPECT_EQ(*edited, expected);
}

// Each case makes a change that the server's card, rewritten in place, would not read back as the
// same fields, and the editor must refuse it with a message naming the reason.
TEST(VCardEdit, AChangeTheServersCardCannotSayIsRefused) {
  // Clearing writes an empty string into each given column, as a user emptying those boxes would.
  const auto clear = [](QStringList columns) {
    return [columns](EntryFields& f) {
      for (const QString& c : columns) f.insert(c, QString());
    };
  };
  // The cases cover three things. A cleared first home phone, home address or note has a second
  // copy the reader would move up in its place. A new address would be read back after a (PREF=50)
  // instead of between b (PREF=1) and a, as the card ranks them. A title is longer than the
  // address book takes.
  const struct {
    const char* name;
    QByteArray card;
    std::function<void(EntryFields&)> edit;
    const char* why;
  } cases[] = {
      {"a home phone cleared with a second behind it", kEvolution, clear({ab::kHomePhone}),
       "the server's card holds a second home phone, which would show in place of the one cleared here"},
      {"a home address cleared with a second behind it", kApple,
       clear({ab::kHomeAddress, ab::kHomeCity, ab::kHomeState, ab::kHomeZip}),
       "the server's card holds a second home address"},
      {"notes cleared with a second behind them", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:N\r\nNOTE:a\r\nNOTE:b\r\nEND:VCARD\r\n",
       clear({ab::kNotes}), "the server's card holds a second note"},
      {"an address put between two the card ranks", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:R\r\nEMAIL;PREF=50:a@x.example\r\n"
       "EMAIL;PREF=1:b@x.example\r\nEND:VCARD\r\n",
       [](EntryFields& f) { f.insert(ab::kEmail, QStringList{"b@x.example", "c@x.example", "a@x.example"}); },
       "the server's card would give the e-mail addresses \"b@x.example, a@x.example, c@x.example\" in place of "
       "\"b@x.example, c@x.example, a@x.example\""},
      {"a title longer than the address book keeps", kApple,
       [](EntryFields& f) { f.insert(ab::kTitle, QString(300, u't')); },
       "the title of the contact \"Carol\" is longer than the 255 characters"},
  };
  // The why text is matched as part of the message, so the wording around it may vary.
  for (const auto& c : cases) {
    auto read = ReadContactCard(c.card);
    ASSERT_TRUE(read.ok()) << c.name;
    c.edit(read->fields);
    auto edited = EditContactCard(c.card, read->fields, kRevised);
    ASSERT_FALSE(edited.ok()) << c.name;
    EXPECT_TRUE(edited.error().message.contains(QLatin1String(c.why)))
        << c.name << ": " << edited.error().message.toStdString();
  }
  auto read = ReadContactCard(kApple);
  // Input without a vCard is refused with this exact message whatever fields are given; the fields
  // here come from a different card.
  auto notACard = EditContactCard("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", read->fields, kRevised);
  ASSERT_FALSE(notACard.ok());
  EXPECT_EQ(notACard.error().message, "the server's card holds no vCard");
}

}  // namespace
}  // namespace brindale::contacts
