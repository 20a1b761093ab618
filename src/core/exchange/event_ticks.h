#pragma once
// The tick list of the export and import windows: the events offered, which
// are ticked, the count line under the list and what "Export Now" or
// "Import Now" goes on with.
#include <QString>
#include <optional>
#include <vector>

#include "core/exchange/exchange_export.h"
#include "core/util/user_message.h"

namespace brindale::exchange {

enum class TickPurpose { Export, Import };

class EventTicks {
 public:
  EventTicks(std::vector<EventChoice> choices, TickPurpose purpose);

  const std::vector<EventChoice>& Choices() const { return choices_; }
  bool Ticked(size_t row) const { return ticked_[row]; }
  void SetTicked(size_t row, bool ticked) { ticked_[row] = ticked; }
  void SetAll(bool ticked);
  int Count() const;
  // "3 events selected for export"
  QString CountText() const;
  // "No Events Selected" when nothing is ticked.
  std::optional<UserMessage> Refusal() const;
  // The ticked events' numbers in list order.
  std::vector<int> TickedIDs() const;

 private:
  std::vector<EventChoice> choices_;
  std::vector<bool> ticked_;
  TickPurpose purpose_;
};

}  // namespace brindale::exchange
