#pragma once
// What reading and writing iCalendar share: times between Qt and libical,
// expanding a rule, the X- properties that carry Brindale's own columns.
#include <libical/ical.h>

#include <QByteArray>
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

// libical writes lines of its own debugging ("Encountered END before BEGIN"
// for a stray line of a file) straight to the standard error, which is part
// of a command's output; while one of these lives they go nowhere. That
// stream is the whole program's, so the last of them to end, on whichever
// thread, puts it back.
class LibicalQuiet {
 public:
  LibicalQuiet();
  ~LibicalQuiet();
  LibicalQuiet(const LibicalQuiet&) = delete;
  LibicalQuiet& operator=(const LibicalQuiet&) = delete;
};

// The value of a component's X- property `name` (unescaped), empty for none.
QString XValueOf(icalcomponent* component, const char* name);

class IcsAside;

// The components of an iCalendar text (up to a NUL in it), in time that
// grows with its length; null when there are none. The caller frees them.
// With `aside`, the events' own X-BRINDALE- lines are taken there instead.
icalcomponent* ParseIcalendar(const QByteArray& text, IcsAside* aside = nullptr);

// A floating time (no zone): the wall clock as it stands.
icaltimetype ToIcalTime(const QDateTime& floating);
icaltimetype ToIcalUtc(const QDateTime& instant);
// The time's own fields as a floating date-time (no zone conversion).
QDateTime FieldsOf(const icaltimetype& t);
// The time on the local wall clock: a date at midnight, a floating time as
// it stands, a time in UTC or in a zone converted. Null for no time.
QDateTime LocalWallClock(const icaltimetype& t);

// How the expansion of a rule ended.
enum class RuleEnd {
  Complete,      // at the rule's own end (COUNT, UNTIL) or at the end asked for
  Limit,         // as many times as asked for were found first
  PastLastYear,  // the rule goes on past kLastRuleYear
  OutOfSteps,    // its times lie too far apart to find within the steps allowed
  Unreadable,    // libical can make nothing of it (or finds it never fires)
};

// libical works rules out to this year and no further.
inline constexpr int kLastRuleYear = 2582;

// The work all the rules of one file (or of one server item) may take, in
// libical's steps: it finds a rule's next time by stepping through each
// second, minute, hour or day its frequency names and testing the rule's
// other parts, so a minutely rule for the 30th of February would step on to
// the year 2582, and a secondly one longer still.
inline constexpr qint64 kMaxRuleSteps = 500000;

struct RuleTimes {
  std::vector<icaltimetype> times;  // each in the zone of the start
  RuleEnd end = RuleEnd::Complete;
};

// The occurrences of the rule from `start`, at most `limit`, none after
// `until` (when valid, the wall clock of the start's zone). `steps` is the
// work left, and is lessened by this expansion's share.
RuleTimes ExpandRule(const icalrecurrencetype& rule, const icaltimetype& start, int limit, qint64& steps,
                     const QDateTime& until = {});

// Whether libical can work out the clock changes of a VTIMEZONE within the
// steps left: it expands every STANDARD and DAYLIGHT part's rule from the
// part's start on as soon as a time in the zone is converted.
bool ZoneChangesWorkOut(icalcomponent* vtimezone, qint64& steps);

// TEXT escaping of RFC 5545 (backslash, ";", ",", line ends), for X- values
// libical writes as they are.
QString EscapeIcsText(const QString& text);
QString UnescapeIcsText(const QString& text);

}  // namespace brindale::exchange
