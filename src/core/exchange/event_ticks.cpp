/*
 * Holds the export or import window's event list as a tick list model, one row per choice in the
 * order given. The row values are EventIDs, and the count, refusal and ticked ids are all read
 * back from the model's ticked values. For import, the list carries an extra icon column at index
 * 1, which ShowIcons fills.
 */
#include "core/exchange/event_ticks.h"

#include "core/exchange/exchange_messages.h"

namespace brindale::exchange {
namespace {

QStringList Headings(TickPurpose purpose) {
  if (purpose == TickPurpose::Export)
    return {QStringLiteral("Export"), QStringLiteral("Date"), QStringLiteral("Keywords/Subject")};
  // Import's headings carry an Icon column second, matching the cell inserted in the constructor.
  return {QStringLiteral("Import"), QStringLiteral("Icon"), QStringLiteral("Date"), QStringLiteral("Keywords/Subject")};
}

}  // namespace

EventTicks::EventTicks(std::vector<EventChoice> choices, TickPurpose purpose)
    : choices_(std::move(choices)), purpose_(purpose), rows_(Headings(purpose)) {
  std::vector<TickRow> rows;
  for (const EventChoice& choice : choices_) {
    TickRow row;
    row.value = choice.eventID;
    row.cells = {{}, {EventDateText(choice.when)}, {choice.description}};
    // The empty cell at index 1 is the icon column that ShowIcons fills later.
    if (purpose == TickPurpose::Import) row.cells.insert(row.cells.begin() + 1, ListCell{});
    rows.push_back(std::move(row));
  }
  rows_.SetRows(std::move(rows));
}

void EventTicks::ShowIcons(const std::vector<QString>& iconFiles) {
  if (purpose_ != TickPurpose::Import) return;
  // Row i is taken to be choices_[i], the order in which the constructor built them. The EventID
  // indexes into iconFiles.
  std::vector<TickRow> rows = rows_.rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const size_t event = size_t(choices_[i].eventID);
    // A negative id becomes a huge size_t and, like an id past the end, leaves the cell empty.
    if (event < iconFiles.size()) rows[i].cells[1].iconFile = iconFiles[event];
  }
  rows_.SetRows(std::move(rows));
}

int EventTicks::Count() const { return int(rows_.TickedValues().size()); }

// SelectedText is given the ticked count and whether this is an export.
QString EventTicks::CountText() const { return SelectedText(Count(), purpose_ == TickPurpose::Export); }

std::optional<UserMessage> EventTicks::Refusal() const {
  // Any single tick is enough to go on.
  if (Count() > 0) return std::nullopt;
  return NothingTickedMessage(purpose_ == TickPurpose::Export);
}

std::vector<int> EventTicks::TickedIDs() const {
  std::vector<int> ids;
  // Values are the EventIDs set in the constructor.
  for (const QVariant& id : rows_.TickedValues()) ids.push_back(id.toInt());
  return ids;
}

}  // namespace brindale::exchange
