#pragma once
// How the times of one series are written so that other calendars keep it
// one series: a repeat rule from its first time, the rule's times that are
// not there (EXDATE), and the times moved off the rule's places (each an
// override naming the place it stands for, RECURRENCE-ID). Readers that
// keep no list of times (calcurse ignores RDATE) then show every time. A
// plan is made only where libical's expansion of it gives back exactly the
// series' times; elsewhere the times are listed.
#include <libical/ical.h>

#include <QDateTime>
#include <optional>
#include <vector>

namespace brindale::exchange {

struct SeriesPlan {
  // None: the first time and a list of the others (RDATE).
  std::optional<icalrecurrencetype> rule;
  std::vector<QDateTime> excluded;
  // For each of the series' times, the rule's place it stands at: itself,
  // or the place it was moved from. Empty without a rule.
  std::vector<QDateTime> places;
  // The rule's last place (its COUNT reaches it).
  QDateTime last;
};

// `times`: the series' times, in order, on the wall clock. The editor's
// repeats (hourly, daily, weekly, monthly and yearly, month ends kept) are
// tried from the first time.
SeriesPlan PlanSeries(const std::vector<QDateTime>& times);

}  // namespace brindale::exchange
