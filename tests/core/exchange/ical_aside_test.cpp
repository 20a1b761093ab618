// Brindale's own lines read aside come out as libical gives them, and
// what no import reads never reaches libical.
#include <gtest/gtest.h>

#include "core/exchange/ical_aside.h"
#include "core/exchange/ical_events.h"
#include "core/exchange/ical_support.h"

namespace brindale::exchange {
namespace {

TEST(IcalAside, ValuesComeOutAsLibicalGivesThem) {
  const QByteArray values[] = {
      "daily",
      "a\\\\b",
      "a\\,b",
      "a\\;b",
      "a\\nb",
      "a\\Nb",
      "a\\xb",
      "a\\:b",
      "a\\\"b",
      "a\\",
      "  a b  ",
      "a,b",
      "a:b;c",
      "cake\\\\, big\\\\; one.png",
      "\xc3\xbc\xe6\x9d\xb1",
      "0123456789012345678901234567890123456789012345678901234567890123456789\r\n 0123456789\r\n\t end"};
  for (const QByteArray& value : values) {
    const QByteArray ics = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nX-BRINDALE-ICON:" + value +
                           "\r\nBEGIN:VALARM\r\nX-BRINDALE-TYPE:alarm\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    icalcomponent* plain = ParseIcalendar(ics);
    IcsAside aside;
    icalcomponent* taken = ParseIcalendar(ics, &aside);
    ASSERT_TRUE(plain && taken);
    const std::vector<icalcomponent*> events = EventsInTextOrder(taken);
    ASSERT_EQ(int(events.size()), aside.Events());
    ASSERT_EQ(aside.Of(0).size(), 1u) << value.toStdString();
    EXPECT_EQ(IcsAside::kNames[aside.Of(0).front().name], std::string_view(kXIcon));
    const QString libicals = XValueOf(EventsInTextOrder(plain).front(), kXIcon);
    EXPECT_EQ(UnescapeIcsText(QString::fromUtf8(aside.Of(0).front().value)), libicals) << value.toStdString();
    // libical is left with neither the line nor the event's alarm, whose own
    // line is not the event's.
    EXPECT_EQ(XValueOf(events.front(), "X-BRINDALE-ICON"), QString());
    EXPECT_EQ(icalcomponent_get_first_component(events.front(), ICAL_VALARM_COMPONENT), nullptr);
    EXPECT_EQ(icalcomponent_get_uid(events.front()), std::string("a"));
    icalcomponent_free(plain);
    icalcomponent_free(taken);
  }
}

}  // namespace
}  // namespace brindale::exchange
