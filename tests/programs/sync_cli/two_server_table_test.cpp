// One calendar's and one address book's life against Radicale and against
// xandikos, a second client on the server's side: items made here and
// there, changed on both sides, deleted on each side after the other made
// them, and items another program wrote with more than Brindale shows
// (a zone, an end, a place, an alarm, a span of days, an endless series
// with an exception, a card's photo, second phone, country and its own
// properties) edited here. After every step both sides hold the same
// events and contacts, the server's copy of each foreign item holds every
// property it was written with (but the one edited here), and a second
// sync has nothing left to do.
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

#include "build_paths.h"
#include "programs/sync_cli/two_server_fixture.h"

namespace brindale {
namespace {

using test::CliRun;
using test::SyncSummary;
using test::WallClock;

// How far both sides' events are compared: the explicit lists name what
// lies before kListedUntil; beyond, only the endless series, which Brindale
// keeps for five years from its start (January 2027), compared to the
// server's until kComparedUntil.
const QString kListedUntil = QStringLiteral("2027-03-01");
const QString kComparedUntil = QStringLiteral("2031-12-01");

QStringList Before(const QStringList& lines, const QString& day) {
  QStringList out;
  for (const QString& line : lines)
    if (line < day) out << line;
  return out;
}

QString Berlin(const char* when) { return WallClock(when, "Europe/Berlin"); }

// Each item's property lines ("UID PATH PROPERTY"), by UID.
QMap<QString, QStringList> ByUid(const QStringList& lines) {
  QMap<QString, QStringList> items;
  for (const QString& line : lines) items[line.section(' ', 0, 0)] << line;
  return items;
}

class TwoServerTable : public test::TwoServerSyncTest {
 protected:
  static QString Fixture(const QString& name) {
    return QStringLiteral(BRINDALE_SOURCE_DIR "/tests/programs/sync_cli/fixtures/") + name;
  }
  static const char* ClientFor(const QString& file) {
    return file.endsWith(QStringLiteral(".vcf")) ? "contacts_client.py" : "second_client.py";
  }
  // Another program puts the fixture on the server as it stands.
  void PutThere(const QString& file) const { Client(ClientFor(file), {"put-raw", Fixture(file)}); }
  static QMap<QString, QStringList> FileProps(const QString& file) {
    return ByUid(Python("dav_props.py", {Fixture(file)}));
  }
  QMap<QString, QStringList> ServerProps() const {
    return ByUid(Client("second_client.py", {"props"}) + Client("contacts_client.py", {"props"}));
  }
};

// In the expected copy of the item `uid`, the line "PATH PROPERTY" `from`
// becomes `to`.
struct Edit {
  const char* uid;
  const char* from;
  const char* to;
};

void Apply(const Edit& edit, QMap<QString, QStringList>& props) {
  const QString prefix = QString::fromUtf8(edit.uid) + u' ';
  QStringList& lines = props[edit.uid];
  const qsizetype at = lines.indexOf(prefix + QString::fromUtf8(edit.from));
  ASSERT_GE(at, 0) << edit.uid << " has no " << edit.from;
  lines[at] = prefix + QString::fromUtf8(edit.to);
  lines.sort();
}

TEST_P(TwoServerTable, BothSidesEndEachStepWithTheSameItemsPropertyByProperty) {
  struct Step {
    const char* name;
    QStringList arrive;  // fixtures another program puts on the server before the change
    std::function<void()> change;
    QStringList summaries;  // the calendar's and the address book's
    QStringList events;     // both sides' occurrences before kListedUntil
    QStringList contacts;
    std::vector<Edit> edits = {};  // how the server's copies of the foreign items differ from the fixtures from now on
  };
  const QString call = Berlin("2027-01-20 18:00") + " Berlin call";
  const QStringList review = {Berlin("2027-01-04 09:00"), Berlin("2027-01-11 09:00"), Berlin("2027-02-01 09:00"),
                              Berlin("2027-02-08 09:00"), Berlin("2027-02-15 09:00"), Berlin("2027-02-22 09:00")};
  const QString moved = Berlin("2027-01-26 14:00") + " Weekly review (moved)";
  const auto reviews = [&](const QString& subject) {
    QStringList lines{moved};
    for (const QString& when : review) lines << when + u' ' + subject;
    return lines;
  };
  const QStringList madeHere = {"2027-01-05 10:00 Dentist", "2027-01-06 12:00 Lunch with Bob", "2027-01-07 00:00 Party",
                                "2027-01-08 18:00 Gym"};
  const QStringList afterBoth = QStringList{"2027-01-05 10:00 Dentist at nine",
                                            "2027-01-05 10:00 Dentist with X-rays (conflict)",
                                            "2027-01-06 12:00 Lunch with Bob and Carol",
                                            "2027-01-07 00:00 Party",
                                            "2027-01-08 18:00 Gym",
                                            "2027-01-12 09:00 Trip to Hamburg",
                                            "2027-01-13 20:00 Cinema",
                                            "2027-02-08 00:00 Ski week",
                                            call} +
                                reviews("Weekly review");
  QStringList afterDeletions = afterBoth;
  afterDeletions.removeAll("2027-01-08 18:00 Gym");
  afterDeletions.removeAll("2027-01-13 20:00 Cinema");
  const QStringList contactsAfterBoth = {"Ann (conflict)|ann@new.example|",  "Annie|ann@example.org|",
                                         "Bob|bob@new.example|1970-03-03",   "Caroline|carol@example.org|1990-07-04",
                                         "Dora|dora@example.org|1985-06-01", "Eve|eve@example.org|",
                                         "Frank|frank@example.org|"};
  QStringList contactsAfterDeletions = contactsAfterBoth;
  contactsAfterDeletions.removeAll("Eve|eve@example.org|");
  contactsAfterDeletions.removeAll("Frank|frank@example.org|");
  QStringList afterCall = afterDeletions;
  afterCall.replaceInStrings(call, call + " with agenda");
  QStringList afterSeries = afterCall;
  afterSeries.replaceInStrings(QRegularExpression(" Weekly review$"), " Weekly review (team)");
  const QString none = SyncSummary(0, 0, 0, 0, 0);

  const Step steps[] = {
      {"made here",
       {},
       [&] {
         AddEvent("daily", "2027-01-05 10:00:00", "Dentist");
         AddEvent("daily", "2027-01-06 12:00:00", "Lunch with Bob");
         AddEvent("special", "2027-01-07 00:00:00", "Party");
         AddEvent("daily", "2027-01-08 18:00:00", "Gym");
         AddContact("Ann", "ann@example.org/");
         AddContact("Bob", "bob@example.org/", "1970-03-03");
         AddContact("Eve", "eve@example.org/");
       },
       {SyncSummary(4, 0, 0, 0, 0), SyncSummary(3, 0, 0, 0, 0)},
       madeHere,
       {"Ann|ann@example.org|", "Bob|bob@example.org|1970-03-03", "Eve|eve@example.org|"}},
      {"made there, some by a program that writes more than Brindale shows",
       {"berlin_call.ics", "ski_week.ics", "weekly_review.ics", "dora.vcf"},
       [&] {
         SecondClient({"add", "Trip", "2027-01-12 09:00"});
         SecondClient({"add", "Cinema", "2027-01-13 20:00"});
         ContactsClient({"add", "Carol", "carol@example.org", "1990-07-04"});
         ContactsClient({"add", "Frank", "frank@example.org"});
       },
       {SyncSummary(0, 5, 0, 0, 0), SyncSummary(0, 3, 0, 0, 0)},
       madeHere + QStringList{"2027-01-12 09:00 Trip", "2027-01-13 20:00 Cinema", "2027-02-08 00:00 Ski week", call} +
           reviews("Weekly review"),
       {"Ann|ann@example.org|", "Bob|bob@example.org|1970-03-03", "Carol|carol@example.org|1990-07-04",
        "Dora|dora@example.org|1985-06-01", "Eve|eve@example.org|", "Frank|frank@example.org|"}},
      // The server's change wins an item changed on both sides; the one made
      // here is kept beside it, marked.
      {"changed on both sides",
       {},
       [&] {
         SecondClient({"rename", "Dentist", "Dentist at nine"});
         Local("UPDATE tblEvents SET description = 'Dentist with X-rays' WHERE description = 'Dentist'");
         SecondClient({"rename", "Trip", "Trip to Hamburg"});
         Local("UPDATE tblEvents SET description = 'Lunch with Bob and Carol' WHERE description = 'Lunch with Bob'");
         ContactsClient({"rename", "Ann", "Annie"});
         Local("UPDATE tblAddresses SET email = 'ann@new.example/' WHERE display = 'Ann'");
         ContactsClient({"rename", "Carol", "Caroline"});
         Local("UPDATE tblAddresses SET email = 'bob@new.example/' WHERE display = 'Bob'");
       },
       {SyncSummary(2, 1, 0, 0, 1), SyncSummary(2, 1, 0, 0, 1)},
       afterBoth,
       contactsAfterBoth},
      {"deleted on each side after the other side made them",
       {},
       [&] {
         SecondClient({"delete", "Gym"});
         Local("DELETE FROM tblEvents WHERE description = 'Cinema'");
         ContactsClient({"delete", "Eve"});
         Local("DELETE FROM tblAddresses WHERE display = 'Frank'");
       },
       {SyncSummary(0, 0, 1, 1, 0), SyncSummary(0, 0, 1, 1, 0)},
       afterDeletions,
       contactsAfterDeletions},
      // Here on, the server's copy of a foreign item keeps all it held, the
      // field changed here aside.
      {"a call with a zone, an end, a place and an alarm renamed here",
       {},
       [&] { Local("UPDATE tblEvents SET description = 'Berlin call with agenda' WHERE description = 'Berlin call'"); },
       {SyncSummary(1, 0, 0, 0, 0), none},
       afterCall,
       contactsAfterDeletions,
       {{"berlin-call@phone.example", "VCALENDAR/VEVENT SUMMARY:Berlin call",
         "VCALENDAR/VEVENT SUMMARY:Berlin call with agenda"}}},
      {"a span of five days given other notes here",
       {},
       [&] { Local("UPDATE tblEvents SET details = 'Keys with the neighbour' WHERE description = 'Ski week'"); },
       {SyncSummary(1, 0, 0, 0, 0), none},
       afterCall,
       contactsAfterDeletions,
       {{"ski-week@phone.example", "VCALENDAR/VEVENT DESCRIPTION:Chalet keys at the bakery",
         "VCALENDAR/VEVENT DESCRIPTION:Keys with the neighbour"}}},
      // Every row of the series is renamed but the moved one, which has a
      // subject of its own.
      {"an endless series with an excluded and a moved time renamed here",
       {},
       [&] { Local("UPDATE tblEvents SET description = 'Weekly review (team)' WHERE description = 'Weekly review'"); },
       {SyncSummary(1, 0, 0, 0, 0), none},
       afterSeries,
       contactsAfterDeletions,
       {{"weekly-review@phone.example", "VCALENDAR/VEVENT SUMMARY:Weekly review",
         "VCALENDAR/VEVENT SUMMARY:Weekly review (team)"}}},
      {"a card with a photo, two home phones, a country, categories and its own properties given other notes here",
       {},
       [&] { Local("UPDATE tblAddresses SET notes = 'Met at the climbing gym in March' WHERE display = 'Dora'"); },
       {none, SyncSummary(1, 0, 0, 0, 0)},
       afterSeries,
       contactsAfterDeletions,
       {{"dora@phone.example", "VCARD NOTE:Met at the climbing gym", "VCARD NOTE:Met at the climbing gym in March"}}},
  };

  QMap<QString, QStringList> foreign;  // the foreign items' expected properties, by UID
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    for (const QString& file : step.arrive) {
      PutThere(file);
      foreign.insert(FileProps(file));
    }
    step.change();
    for (const Edit& edit : step.edits) Apply(edit, foreign);
    const CliRun run = Sync({"--contacts"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Summaries(run).join('\n').toStdString(), step.summaries.join('\n').toStdString())
        << run.out.toStdString();

    QStringList events = step.events;
    events.sort();  // zones far east put the call on another day
    const QStringList local = LocalEvents();
    const QStringList server = ServerEvents();
    EXPECT_EQ(Before(local, kListedUntil).join('\n').toStdString(), events.join('\n').toStdString());
    EXPECT_EQ(Before(server, kComparedUntil).join('\n').toStdString(),
              Before(local, kComparedUntil).join('\n').toStdString());
    EXPECT_EQ(LocalContacts().join('\n').toStdString(), step.contacts.join('\n').toStdString());
    EXPECT_EQ(ServerContacts().join('\n').toStdString(), step.contacts.join('\n').toStdString());
    const QMap<QString, QStringList> props = ServerProps();
    for (auto item = foreign.cbegin(); item != foreign.cend(); ++item)
      EXPECT_EQ(props.value(item.key()).join('\n').toStdString(), item.value().join('\n').toStdString());

    const CliRun again = Sync({"--contacts"});
    EXPECT_EQ(Summaries(again).join('\n').toStdString(), (none + u'\n' + none).toStdString())
        << again.err.toStdString();
  }
}

// A calendar address the server does not answer as one is never kept, and
// a kept calendar another client deleted is said to be gone and replaced:
// no sync fails on it again.
TEST_P(TwoServerTable, ACalendarThatIsNotThereIsNeverKeptNorFailedOnAgain) {
  AddEvent("daily", "2026-12-20 10:00:00", "Dentist");
  const CliRun first = Sync();
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  const QRegularExpression calendarLine("^Calendar: (\\S+) ");
  const QString kept = calendarLine.match(first.out).captured(1);
  ASSERT_FALSE(kept.isEmpty()) << first.out.toStdString();
  const QString nothing = Server().Url() + "ann/nothing/";
  const QString done = SyncSummary(0, 0, 0, 0, 0) + "\n";
  for (int run = 0; run < 2; ++run) {
    const CliRun wrong = Sync({"--collection", nothing});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains(nothing + " is no calendar on the server") &&
                wrong.err.contains("The new settings were not kept."))
        << wrong.err.toStdString();
    const CliRun back = Sync();
    ASSERT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_TRUE(back.out.startsWith("Calendar: " + kept + " ")) << back.out.toStdString();
    EXPECT_TRUE(back.out.endsWith(done)) << back.out.toStdString();
  }
  SecondClient({"drop"});
  const CliRun anew = Sync();
  ASSERT_EQ(anew.exitCode, 0) << anew.err.toStdString();
  const QString made = calendarLine.match(anew.out).captured(1);
  EXPECT_TRUE(anew.out.contains("\nThe calendar " + kept + " is gone from the server; " + made +
                                " was made in its place.\n"))
      << anew.out.toStdString();
  EXPECT_TRUE(anew.out.endsWith(SyncSummary(1, 0, 0, 0, 0) + "\n")) << anew.out.toStdString();
  const CliRun again = Sync();
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_TRUE(again.out.endsWith(done)) << again.out.toStdString();
  EXPECT_EQ(ServerEvents(), QStringList{"2026-12-20 10:00 Dentist"});
}

INSTANTIATE_TEST_SUITE_P(Servers, TwoServerTable, ::testing::ValuesIn(test::kDavServers), test::ServerName);

}  // namespace
}  // namespace brindale
