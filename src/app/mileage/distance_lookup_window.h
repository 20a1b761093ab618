#pragma once
// The distance lookup: a From list and a To list of the same cities; every
// choice looks the pair up (either way round) and shows the trip and its
// miles. The last lookup stays for the trip editor to take over. The
// cities are read once, when the window opens (the reference data does not
// change while it is open), so coming back to it keeps the user's choice.
#include "app/base/skinned_window.h"
#include "core/mileage/distance_lookup.h"

class QLabel;
class QListView;

namespace brindale::app {

class DistanceLookupWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // `reference` may be null (an install without the reference database).
  DistanceLookupWindow(const WindowContext& context, storage::Database* reference, QWidget* parent = nullptr);
  // "From|To|miles" of the last lookup; empty before the first.
  QString LookupResult() const;
  QString TripText() const;
  QString DistanceText() const;

 private:
  void FillCities();
  // The pair's lookup, or why it failed.
  void ShowLookup(const Status& looked);

  mileage::CityPair pair_;
  QListView* from_ = nullptr;
  QListView* to_ = nullptr;
  QLabel* trip_ = nullptr;
  QLabel* distance_ = nullptr;
};

}  // namespace brindale::app
