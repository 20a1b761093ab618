#pragma once
// What reading and writing iCalendar share: times between Qt and libical,
// expanding a rule, the X- properties that carry Brindale's own columns.
#include <libical/ical.h>

#include <QDateTime>
#include <QString>
#include <vector>

namespace brindale::exchange {

inline constexpr char kXType[] = "X-BRINDALE-TYPE";
inline constexpr char kXIcon[] = "X-BRINDALE-ICON";
inline constexpr char kXForeColor[] = "X-BRINDALE-FORECOLOR";
inline constexpr char kXBackColor[] = "X-BRINDALE-BACKCOLOR";
inline constexpr char kXSeries[] = "X-BRINDALE-SERIES";
// iCalendar text breaks lines with LF alone; details written with CR LF
// (as the old system wrote them) say so, to get them back.
inline constexpr char kXLineEnds[] = "X-BRINDALE-LINE-ENDS";
// Readers drop the blanks a text begins with; a subject or details that
// begin or end with blanks travel whole in Base64 beside the plain text.
inline constexpr char kXExactSummary[] = "X-BRINDALE-SUMMARY-BASE64";
inline constexpr char kXExactDetails[] = "X-BRINDALE-DETAILS-BASE64";

// libical stops the program on an error unless told otherwise.
void PrepareLibical();

// A floating time (no zone): the wall clock as it stands.
icaltimetype ToIcalTime(const QDateTime& floating);
icaltimetype ToIcalUtc(const QDateTime& instant);
// The time's own fields as a floating date-time (no zone conversion).
QDateTime FieldsOf(const icaltimetype& t);
// The time on the local wall clock: a date at midnight, a floating time as
// it stands, a time in UTC or in a zone converted. Null for no time.
QDateTime LocalWallClock(const icaltimetype& t);

// The occurrences of the rule from `start`, at most `limit`, none after
// `until` (when valid) or past the year 9999; each in the zone of `start`.
std::vector<icaltimetype> RuleTimes(const icalrecurrencetype& rule, const icaltimetype& start, int limit,
                                    const QDateTime& until = {});
// The same as floating date-times of the rule's own fields.
std::vector<QDateTime> ExpandRule(const icalrecurrencetype& rule, const icaltimetype& start, int limit);

// TEXT escaping of RFC 5545 (backslash, ";", ",", line ends), for X- values
// libical writes as they are.
QString EscapeIcsText(const QString& text);
QString UnescapeIcsText(const QString& text);

}  // namespace brindale::exchange
