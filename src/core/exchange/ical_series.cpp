#include "core/exchange/ical_series.h"

#include <algorithm>
#include <cstdlib>

#include "core/exchange/ical_file.h"
#include "core/exchange/ical_support.h"

namespace brindale::exchange {
namespace {

// More moved times than this and the series is no rule's.
constexpr size_t kMaxMoved = 64;

icalrecurrencetype NewRule(icalrecurrencetype_frequency freq) {
  icalrecurrencetype rule;
  icalrecurrencetype_clear(&rule);
  rule.freq = freq;
  return rule;
}

// The editor's repeats from `first`. Adding months to the 29th to 31st
// gives the month's last day where the month is shorter, which a plain
// monthly rule skips instead: the rule names the month's last fitting day.
std::vector<icalrecurrencetype> Candidates(const QDateTime& first) {
  std::vector<icalrecurrencetype> rules;
  for (const auto freq : {ICAL_DAILY_RECURRENCE, ICAL_WEEKLY_RECURRENCE, ICAL_MONTHLY_RECURRENCE,
                          ICAL_YEARLY_RECURRENCE, ICAL_HOURLY_RECURRENCE})
    rules.push_back(NewRule(freq));
  const int day = first.date().day();
  if (day >= 29) {
    icalrecurrencetype monthEnd = NewRule(ICAL_MONTHLY_RECURRENCE);
    if (day == 31) {
      monthEnd.by_month_day[0] = -1;
    } else {
      for (int d = 28; d <= day; ++d) monthEnd.by_month_day[d - 28] = short(d);
      monthEnd.by_set_pos[0] = -1;
    }
    rules.push_back(monthEnd);
  }
  if (first.date().month() == 2 && day == 29) {
    icalrecurrencetype leapDay = NewRule(ICAL_YEARLY_RECURRENCE);
    leapDay.by_month[0] = 2;
    leapDay.by_month_day[0] = -1;
    rules.push_back(leapDay);
  }
  return rules;
}

std::vector<QDateTime> Places(const icalrecurrencetype& rule, const QDateTime& first, int limit,
                              const QDateTime& until = {}) {
  qint64 steps = kMaxRuleSteps;
  const RuleTimes expanded = ExpandRule(rule, ToIcalTime(first), limit, steps, until);
  if (expanded.end == RuleEnd::Unreadable || expanded.end == RuleEnd::OutOfSteps) return {};
  std::vector<QDateTime> places;
  places.reserve(expanded.times.size());
  for (const icaltimetype& t : expanded.times) places.push_back(FieldsOf(t));
  return places;
}

struct Fit {
  icalrecurrencetype rule;
  std::vector<QDateTime> excluded;
  std::vector<QDateTime> places;
  QDateTime last;
  size_t cost = 0;
};

// Where each time stands among the rule's places: its own place, or for a
// time off the rule the nearest place no time holds. -1: no place left.
std::vector<int> PlaceEach(const std::vector<QDateTime>& times, const std::vector<QDateTime>& places,
                           std::vector<bool>& held) {
  std::vector<int> at(times.size(), -1);
  for (size_t i = 0, j = 0; i < times.size() && j < places.size();) {
    if (times[i] == places[j]) {
      at[i++] = int(j);
      held[j++] = true;
    } else if (times[i] < places[j]) {
      ++i;
    } else {
      ++j;
    }
  }
  size_t moved = 0;
  for (size_t i = 0; i < times.size(); ++i) {
    if (at[i] >= 0) continue;
    if (++moved > kMaxMoved) return {};
    int nearest = -1;
    for (size_t j = 0; j < places.size(); ++j)
      if (!held[j] && (nearest < 0 || std::llabs(places[j].secsTo(times[i])) <
                                          std::llabs(places[size_t(nearest)].secsTo(times[i]))))
        nearest = int(j);
    if (nearest < 0) return {};
    at[i] = nearest;
    held[size_t(nearest)] = true;
  }
  return at;
}

std::optional<Fit> FitRule(icalrecurrencetype rule, const std::vector<QDateTime>& times) {
  const int limit = int(std::min<size_t>(size_t(kMaxIcsOccurrences) + 1, 2 * times.size() + 8));
  const std::vector<QDateTime> places = Places(rule, times.front(), limit, times.back());
  if (places.empty() || places.front() != times.front()) return std::nullopt;
  std::vector<bool> held(places.size(), false);
  const std::vector<int> at = PlaceEach(times, places, held);
  if (at.empty()) return std::nullopt;
  const int last = *std::max_element(at.begin(), at.end());
  Fit fit{rule, {}, {}, places[size_t(last)], 0};
  for (int j = 0; j <= last; ++j)
    if (!held[size_t(j)]) fit.excluded.push_back(places[size_t(j)]);
  size_t kept = 0;
  for (size_t i = 0; i < times.size(); ++i) {
    fit.places.push_back(places[size_t(at[i])]);
    if (fit.places.back() == times[i]) ++kept;
  }
  fit.cost = fit.excluded.size() + (times.size() - kept);
  // Mostly exceptions is no series another calendar would recognise.
  if (kept < 2 || kept < fit.cost) return std::nullopt;
  fit.rule.count = last + 1;
  return fit;
}

// libical reads the plan back: the rule's places, less those excluded, are
// exactly the places the times stand at.
bool ReadsBack(const Fit& fit, const QDateTime& first) {
  std::vector<QDateTime> expanded = Places(fit.rule, first, fit.rule.count);
  if (expanded.size() != size_t(fit.rule.count)) return false;
  std::erase_if(expanded, [&](const QDateTime& t) {
    return std::binary_search(fit.excluded.begin(), fit.excluded.end(), t);
  });
  std::vector<QDateTime> places = fit.places;
  std::sort(places.begin(), places.end());
  return expanded == places;
}

}  // namespace

SeriesPlan PlanSeries(const std::vector<QDateTime>& times) {
  if (times.size() < 2 || times.size() > size_t(kMaxIcsOccurrences) + 1) return {};
  std::vector<Fit> fits;
  for (const icalrecurrencetype& rule : Candidates(times.front())) {
    std::optional<Fit> fit = FitRule(rule, times);
    if (!fit || !ReadsBack(*fit, times.front())) continue;
    fits.push_back(std::move(*fit));
    if (fits.back().cost == 0) break;
  }
  if (fits.empty()) return {};
  Fit& best = *std::min_element(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) { return a.cost < b.cost; });
  return {best.rule, std::move(best.excluded), std::move(best.places), best.last};
}

}  // namespace brindale::exchange
