#pragma once
// The tick list of the export and import windows: the events offered with
// a tick, (an import's icon,) date and keywords, which are ticked, the
// count line under the list and what "Export Now" or "Import Now" goes on
// with. The ticks live in the list's model, where the view sets them.
#include <QString>
#include <optional>
#include <vector>

#include "core/exchange/exchange_export.h"
#include "core/util/tick_list_model.h"
#include "core/util/user_message.h"

namespace brindale::exchange {

enum class TickPurpose { Export, Import };

class EventTicks {
 public:
  EventTicks(std::vector<EventChoice> choices, TickPurpose purpose);

  const std::vector<EventChoice>& Choices() const { return choices_; }
  TickListModel& rows() { return rows_; }
  // An import's icon files by event number (place in the file), shown in
  // the icon column.
  void ShowIcons(const std::vector<QString>& iconFiles);
  bool Ticked(size_t row) const { return rows_.rows()[row].ticked; }
  void SetTicked(size_t row, bool ticked) { rows_.SetTicked(int(row), ticked); }
  void SetAll(bool ticked) { rows_.SetAll(ticked); }
  int Count() const;
  // "3 events selected for export"
  QString CountText() const;
  // "No Events Selected" when nothing is ticked.
  std::optional<UserMessage> Refusal() const;
  // The ticked events' numbers in list order.
  std::vector<int> TickedIDs() const;

 private:
  std::vector<EventChoice> choices_;
  TickPurpose purpose_;
  TickListModel rows_;
};

}  // namespace brindale::exchange
