// What a file's values become before they are stored, and what is refused.
#include <gtest/gtest.h>

#include "core/exchange/exchange_rows.h"
#include "core/storage/db_datetime.h"
#include "support/scoped_time_zone.h"

namespace brindale::exchange {
namespace {

// Both the ISO form and month/day/year, with a 12-hour AM/PM suffix or a 24-hour clock, read to
// the same stored text. 12 AM becomes hour 00 and 11:59:59 PM becomes 23:59:59. An impossible date
// such as 30 February, free text or an empty string gives no date, which ToDbText turns into an
// empty string.
TEST(ExchangeRows, TimesOfBothSystemsReadAsTheSameWallClock) {
  // Inside New York's spring gap too: the clock time is kept, not the instant.
  const test::ScopedTimeZone zone("America/New_York");
  const struct {
    const char* text;
    const char* stored;  // empty: no date
  } cases[] = {
      {"2004-03-15 10:00:00", "2004-03-15 10:00:00"},
      {"3/15/2004 10:00:00 AM", "2004-03-15 10:00:00"},
      {"3/15/2004 12:05:09 AM", "2004-03-15 00:05:09"},
      {"12/31/1999 11:59:59 PM", "1999-12-31 23:59:59"},
      {"3/15/2004", "2004-03-15 00:00:00"},
      {"3/14/2010 2:30:00 AM", "2010-03-14 02:30:00"},
      {"3/15/2004 14:30:00", "2004-03-15 14:30:00"},
      {"2/30/2004 10:00:00 AM", ""},
      {"next Tuesday", ""},
      {"", ""},
  };
  // The input text is printed on failure to name the case.
  for (const auto& c : cases)
    EXPECT_EQ(storage::ToDbText(ParseExchangeTime(QString::fromLatin1(c.text))), QString::fromLatin1(c.stored))
        << c.text;
}

// Any folder part, separated by either slash or backslash, is dropped and only the last name is
// kept. Empty names, dot names, names starting with a dot, a trailing slash and a newline give no
// name at all.
TEST(ExchangeRows, IconNamesKeepOnlyAPlainFileName) {
  const struct {
    QString name;
    std::optional<QString> kept;
  } cases[] = {
      {"cake.png", "cake.png"},
      {"C:\\Program Files\\Brindale\\data\\icons\\star.png", "star.png"},
      {"../../users/ann.dat", "ann.dat"},
      {"/etc/passwd", "passwd"},
      {"", std::nullopt},
      {".", std::nullopt},
      {"..", std::nullopt},
      {"icons/..", std::nullopt},
      {".hidden.png", std::nullopt},
      {"dir/", std::nullopt},
      {QStringLiteral("a\nb.png"), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeIconName(c.name), c.kept) << c.name.toStdString();
}

TEST(ExchangeRows, ValuesOfTheWrongKindRefuseTheFile) {
  // Each field is text as read from a file. The type "Daily" is accepted, and the details are a
  // single space.
  const ExchangeEvent good{"4", "Daily", "Gym", " ", "3/15/2004 10:00:00 AM", "255", "", "9", {}};
  const auto rows = CheckExchangeEvents({good});
  ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
  // The type is stored in lower case, foreColor "255" becomes a number, and the empty backColor
  // becomes no value.
  EXPECT_EQ(rows->front().type, "daily");
  EXPECT_EQ(rows->front().foreColor, 255);
  EXPECT_EQ(rows->front().backColor, std::nullopt);
  EXPECT_EQ(rows->front().baseID, 9);

  // The first and the last second kept, as the iCalendar import takes them.
  for (const char* time : {"1753-01-01 00:00:00", "9999-12-31 23:59:59", "12/31/9999 11:59:59 PM"}) {
    // Both ends of the range 1753 to 9999 are accepted, in both time forms.
    ExchangeEvent edge = good;
    edge.time = time;
    EXPECT_TRUE(CheckExchangeEvents({edge}).ok()) << time;
  }

  // Copies the good event and applies one change, so each case differs from an accepted event in
  // one field only.
  const auto with = [&](auto change) {
    ExchangeEvent e = good;
    change(e);
    return e;
  };
  const struct {
    const char* name;
    ExchangeEvent event;
    const char* why;
  } cases[] = {
      {"holiday", with([](auto& e) { e.type = "holiday"; }), "only daily and special"},
      {"number", with([](auto& e) { e.eventID = "x"; }), "no valid number"},
      {"time", with([](auto& e) { e.time = "soon"; }), "no date"},
      {"year", with([](auto& e) { e.time = "1/1/1600"; }), "outside the years"},
      {"the second before the first kept", with([](auto& e) { e.time = "1752-12-31 23:59:59"; }),
       "falls outside the years 1753 to 9999"},
      {"colour", with([](auto& e) { e.foreColor = "red"; }), "no colour"},
      {"colour range", with([](auto& e) { e.backColor = "99999999999"; }), "no colour"},
      {"series", with([](auto& e) { e.baseID = "-3"; }), "series number"},
      {"keywords", with([](auto& e) { e.description = QString(256, 'k'); }), "longer than 255"},
      {"icon name", with([](auto& e) {
         e.icon = ExchangeIcon{"..", "x"};
       }),
       "no file name"},
  };
  for (const auto& c : cases) {
    // The bad event follows a good one, so one bad event refuses the whole list, and the message
    // must contain the case's reason.
    const auto checked = CheckExchangeEvents({good, c.event});
    ASSERT_FALSE(checked.ok()) << c.name;
    EXPECT_TRUE(checked.error().message.contains(QLatin1String(c.why)))
        << c.name << ": " << checked.error().message.toStdString();
  }
}

}  // namespace
}  // namespace brindale::exchange
