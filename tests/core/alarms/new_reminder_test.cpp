/*
 * Tests saving a new e-mail reminder, the recipient list, and the address-book chooser.
 * SaveNewReminder takes a filled NewReminder, the user name and a FixedClock. It either refuses
 * with a message or stores one row for each valid send time, and StoredTimes reads the unsent rows
 * back to compare their delivery times. The recipient and address tests check duplicates, the
 * address pattern, and which contacts offer an address.
 */
#include <gtest/gtest.h>

#include "core/alarms/address_choices.h"
#include "core/alarms/new_reminder.h"
#include "core/alarms/reminder_rows.h"
#include "support/calendar_test_db.h"

namespace brindale::alarms {
namespace {

using test::At;

// Turns a send-time choice's text into its index in SendTimeChoices, which is what
// NewReminder::sendTimes holds. An unknown text records a test failure and yields -1.
int Choice(const QString& text) {
  const auto& choices = SendTimeChoices();
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].text == text) return int(i);
  ADD_FAILURE() << text.toStdString();
  return -1;
}

std::vector<QDateTime> StoredTimes(test::CalendarDb& cal) {
  std::vector<QDateTime> times;
  // The upper bound in the year 9999 lies past every time the cases store, so every unsent row
  // comes back in the order UnsentReminders gives.
  const auto rows = UnsentReminders(cal.db(), {}, At(9999, 1, 1));
  for (const ReminderRow& row : *rows) times.push_back(row.deliverTime);
  return times;
}

TEST(NewReminder, SendTimesRefusalsAndStoredRows) {
  // The clock stands at 10:00:30 on 15 March 2026, two days before the event at 10 AM on the 17th.
  const FixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(10, 0, 30)));
  NewReminder base;
  base.eventTime = {QDate(2026, 3, 17), "10", "00", "AM"};
  base.eventName = QStringLiteral("Team lunch");
  base.subject = QStringLiteral("Lunch \"soon\"");
  base.details = QStringLiteral("Room 4");
  base.recipients = QStringLiteral("a@b.c,d@e.f");
  struct Case {
    const char* name;
    QDate day;
    QStringList ticked;
    QString recipients;
    QString refusal;  // empty: saved
    std::vector<QDateTime> times;
  };
  // With the event at 10 AM on the 17th, both "90 days before" and "7 days before" have passed and
  // are dropped, while "24 hours before" lands at 10 AM on the 16th. "Now" is stored a minute
  // after the clock, at 10:01:30 given in UTC, and sorts first. A save is refused when every
  // ticked time has passed, when none is ticked, when there are no recipients, or when the event
  // at 10 AM on the clock's own day is already over.
  const Case cases[] = {
      {"past times are skipped",
       QDate(2026, 3, 17),
       {"90 Days Before Event", "24 Hours before Event", "At Time of the Event"},
       base.recipients,
       {},
       {At(2026, 3, 16, 10), At(2026, 3, 17, 10)}},
      {"now comes first, whatever the event time",
       QDate(2026, 3, 17),
       {"At Time of the Event", "Now"},
       base.recipients,
       {},
       {QDateTime(QDate(2026, 3, 15), QTime(10, 1, 30), Qt::UTC), At(2026, 3, 17, 10)}},
      {"only passed times",
       QDate(2026, 3, 17),
       {"7 Days Before Event", "90 Days Before Event"},
       base.recipients,
       "You did not select any valid times to send this alert, please choose differnt send times!",
       {}},
      {"no time ticked",
       QDate(2026, 3, 17),
       {},
       base.recipients,
       "You did not select any valid times to send this alert, please choose differnt send times!",
       {}},
      {"no recipient", QDate(2026, 3, 17), {"Now"}, "", "You must select at least one recipient for this reminder", {}},
      {"event already over",
       QDate(2026, 3, 15),
       {"Now"},
       base.recipients,
       "Unfortunately Brindale cannot send reminders back in time...",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own database, so StoredTimes sees only that case's rows.
    test::CalendarDb cal;
    NewReminder reminder = base;
    reminder.eventTime.date = c.day;
    reminder.recipients = c.recipients;
    for (const QString& text : c.ticked) reminder.sendTimes.push_back(Choice(text));
    const SaveOutcome saved = SaveNewReminder(cal.db(), reminder, "ann", clock);
    // The double quotes in the subject come back as doubled apostrophes in every outcome, refused
    // or saved.
    EXPECT_EQ(saved.Text(FormField::Subject), "Lunch ''soon''");
    if (!c.refusal.isEmpty()) {
      ASSERT_TRUE(saved.refusal.has_value());
      EXPECT_EQ(saved.refusal->text, c.refusal);
      // A refused save stores no rows at all.
      EXPECT_TRUE(StoredTimes(cal).empty());
      continue;
    }
    ASSERT_FALSE(saved.refusal.has_value()) << saved.refusal->text.toStdString();
    EXPECT_EQ(StoredTimes(cal), c.times);
    for (int id : saved.ids) {
      const ReminderRow row = *ReadReminder(cal.db(), id);
      // Every row of one save carries the first row's id as baseID, which ties the separate send
      // times to one reminder.
      EXPECT_EQ(row.baseID, saved.ids.front());
      EXPECT_EQ(row.user, "ann");
      EXPECT_EQ(row.eventName, "Team lunch");
      EXPECT_EQ(row.subject, "Lunch ''soon''");
      EXPECT_EQ(row.recipients, "a@b.c,d@e.f");
      EXPECT_EQ(row.eventTime, At(2026, 3, 17, 10));
    }
  }
}

// Add ignores letter case when it checks for duplicates and keeps the first spelling. AddAll
// splits on commas and skips both the empty entry and the repeat of Ann, which leaves Ann, bob and
// carl. Unticking row 1 (bob) leaves the other two, joined by a comma with no space.
TEST(Recipients, OneEntryPerAddressAndTheCustomPattern) {
  RecipientList list;
  EXPECT_TRUE(list.Add("Ann@Example.com"));
  EXPECT_FALSE(list.Add("ann@example.COM"));
  list.AddAll("bob@x.org, ann@example.com,,carl@y.net");
  ASSERT_EQ(list.rows().rowCount(), 3);
  list.rows().SetTicked(1, false);
  EXPECT_EQ(list.Ticked(), "Ann@Example.com,carl@y.net");

  // An entry counts as an address only in one plain form with a dotted domain. Missing parts,
  // angle brackets, spaces, comma lists, quoted local parts and bracketed domain parts are all
  // refused, so one entry cannot carry a second address.
  for (const char* good : {"a@b.c", "first.last@mail.example.org", "a@b@c.d"})
    EXPECT_TRUE(LooksLikeAddress(good)) << good;
  for (const char* bad : {"a@b", "@b.c", "a@.c", "a@b.", "ab.c", "", "x@example.org>; y@evil", "<a@b.c>", "a b@c.d",
                          "a@b.c,d@e.f", "\"a\"@b.c", "a@[b].c"})
    EXPECT_FALSE(LooksLikeAddress(bad)) << bad;
}

TEST(AddressChooser, FirstAddressOfEachContactWithOne) {
  test::CalendarDb cal;
  EXPECT_TRUE(*AddressBookEmpty(cal.db()));
  // Zoe's field holds two addresses split by a slash, and only the first is offered. The contacts
  // with an empty or a null email are left out, so two choices remain, and Bob comes before Zoe
  // even though he was added later.
  cal.Run("INSERT INTO tblAddresses (display, email) VALUES ('Zoe', 'zoe@home.net/zoe@work.com')");
  cal.Run("INSERT INTO tblAddresses (display, email) VALUES ('Bob (work)', 'bob@x.org')");
  cal.Run("INSERT INTO tblAddresses (display, email) VALUES ('No Mail', '')");
  cal.Run("INSERT INTO tblAddresses (display) VALUES ('Null Mail')");
  EXPECT_FALSE(*AddressBookEmpty(cal.db()));
  const auto choices = *AddressChoices(cal.db());
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].shown, "Bob (work) (bob@x.org)");
  EXPECT_EQ(choices[0].address, "bob@x.org");  // a bracket in the name is no part of it
  EXPECT_EQ(choices[1].shown, "Zoe (zoe@home.net)");
  // JoinedAddresses keeps the order it is given and joins with commas.
  EXPECT_EQ(JoinedAddresses({choices[1].address, choices[0].address}), "zoe@home.net,bob@x.org");
}

}  // namespace
}  // namespace brindale::alarms
