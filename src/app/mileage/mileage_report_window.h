#pragma once
// The mileage report settings: a date range; "Apply Report" hands it to
// the calculator.
#include <optional>

#include "app/base/skinned_window.h"
#include "core/ledger/ledger_range.h"

namespace brindale::app {

class RangePart;

class MileageReportWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  explicit MileageReportWindow(const WindowContext& context, QWidget* parent = nullptr);
  RangePart& Range() const { return *range_; }

 signals:
  // Nothing: every trip.
  void RangeChosen(const std::optional<ledger::RangeChoice>& range);

 private:
  void ApplyClicked();
  RangePart* range_ = nullptr;
};

}  // namespace brindale::app
