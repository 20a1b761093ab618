#pragma once
// What reading events gives libical of an iCalendar text. libical looks
// each property's name up through its whole table of names (every X- name
// to its end), and that was most of the time reading a file took, so:
// - Brindale's own columns, an event's X-BRINDALE- lines, are taken aside
//   here, kept as libical gives them: folds joined, blanks at either end
//   dropped, backslash escapes undone its way (parameters ignored);
// - of an event's other lines only those the import reads reach libical
//   (its times, repeats, texts, UID, status and version); what else an
//   event holds (its alarms, attendees, stamps, others' X- lines) is left
//   out.
#include <QByteArray>
#include <span>
#include <vector>

#include "core/exchange/ical_support.h"

namespace brindale::exchange {

class IcsAside {
 public:
  // The lines it takes, by the place of their names here; others of
  // Brindale's names are left out.
  static constexpr const char* kNames[] = {kXType,   kXIcon,     kXForeColor,    kXBackColor,
                                           kXSeries, kXLineEnds, kXExactSummary, kXExactDetails};
  struct Line {
    int name;  // its place in kNames
    QByteArray value;
  };

  // Looks at the line at `line` (no continuation), in a text up to `end`.
  // Gives just after the line when libical is to read it (`taken` false),
  // or just after it and its continuations when it is taken aside or left
  // out.
  const char* Look(const char* line, const char* end, bool& taken);

  // VEVENTs begun, in the order of their BEGIN lines, whatever held them.
  int Events() const { return int(firstLine_.size()); }
  // The lines taken from the VEVENT that began `event`-th, in text order.
  std::span<const Line> Of(int event) const;

 private:
  std::vector<int> open_;  // the components open, innermost last: a VEVENT's place, -1 for another
  int leftOut_ = 0;        // the depth inside a component of an event being left out
  std::vector<Line> lines_;
  std::vector<size_t> firstLine_;  // each event's first in lines_: an event's lines follow one another
};

}  // namespace brindale::exchange
