#pragma once
// The trip editor without widgets: what a new or a stored trip starts
// with, the From and To lists, the miles of an earlier trip between the same
// places, and what "Save & Close" refuses and writes.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/util/result.h"
#include "core/util/save_outcome.h"

namespace brindale::storage {
class Database;
}

namespace brindale::mileage {

struct TripForm {
  QString date;  // the date label, "mm/dd/yyyy"
  QString from;
  QString to;
  QString miles;
  QString description;
  bool operator==(const TripForm&) const = default;
};

struct TripField {
  static inline const QString Miles{QStringLiteral("miles")};
};

// Every place trips started from, and every place they went to.
Result<QStringList> FromChoices(storage::Database& db);
Result<QStringList> ToChoices(storage::Database& db);

// The miles of the first trip stored from `from` to `to` (letter case
// aside), as the miles box shows them; nothing when either is empty or no
// such trip exists.
Result<std::optional<QString>> EarlierTripMiles(storage::Database& db, const QString& from, const QString& to);

// Miles typed as a number ("12", "1,234.5"), or nothing.
std::optional<double> ParseMiles(const QString& text);

class TripEditor {
 public:
  explicit TripEditor(storage::Database& db);
  void NewMiles(QDate today);
  Status EditMiles(int milesID);

  int id() const { return id_; }
  QString caption() const;  // "Add Trip -- ..." or "Edit Trip -- ..."
  const TripForm& form() const { return form_; }

  // Refuses miles that are not a number; From and To may be empty.
  SaveOutcome Save(const TripForm& form);

 private:
  storage::Database& db_;
  int id_ = 0;
  TripForm form_;
};

}  // namespace brindale::mileage
