#pragma once
// The trip editor: a new trip or a stored one, with its date, From and To
// (an earlier trip between them fills the miles), miles, the distance
// lookup and a description. Several can be open at once.
#include <functional>

#include "app/ledger/entry_window.h"
#include "core/mileage/trip_editor.h"

class QLineEdit;

namespace brindale::app {

class MileageEntryWindow final : public LedgerEntryWindow {
  Q_OBJECT

 public:
  // `lookUp` shows the distance lookup modally and gives its result
  // ("From|To|miles", empty when nothing was looked up).
  MileageEntryWindow(const WindowContext& context, storage::Database& db, std::function<QString()> lookUp);
  void NewMiles();
  Status EditMiles(int milesID);

  mileage::TripForm Form() const;
  // What leaving the From or To box does: the list's spelling, then the
  // miles of an earlier trip between the two places.
  void PlacesLeft(QComboBox* box);

 protected:
  void SaveClicked() override;

 private:
  void ShowForm(const mileage::TripForm& form);
  void UseLookup();

  storage::Database& db_;
  mileage::TripEditor editor_;
  std::function<QString()> lookUp_;
  QComboBox* from_ = nullptr;
  QComboBox* to_ = nullptr;
  QLineEdit* miles_ = nullptr;
};

}  // namespace brindale::app
