#include "core/exchange/event_ticks.h"

#include <algorithm>

#include "core/exchange/exchange_messages.h"

namespace brindale::exchange {

EventTicks::EventTicks(std::vector<EventChoice> choices, TickPurpose purpose)
    : choices_(std::move(choices)), ticked_(choices_.size(), false), purpose_(purpose) {}

void EventTicks::SetAll(bool ticked) { std::fill(ticked_.begin(), ticked_.end(), ticked); }

int EventTicks::Count() const { return int(std::count(ticked_.begin(), ticked_.end(), true)); }

QString EventTicks::CountText() const { return SelectedText(Count(), purpose_ == TickPurpose::Export); }

std::optional<UserMessage> EventTicks::Refusal() const {
  if (Count() > 0) return std::nullopt;
  return NothingTickedMessage(purpose_ == TickPurpose::Export);
}

std::vector<int> EventTicks::TickedIDs() const {
  std::vector<int> ids;
  for (size_t i = 0; i < choices_.size(); ++i)
    if (ticked_[i]) ids.push_back(choices_[i].eventID);
  return ids;
}

}  // namespace brindale::exchange
