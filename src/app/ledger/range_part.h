#pragma once
// The report windows' "Date Range:" group: All Time, This Year, Last Year
// and Custom, whose start and end dates ("mm/dd/yy", today at first) are
// picked in a pop-up calendar and shown only for Custom.
#include <QDate>
#include <QObject>

#include "core/ledger/ledger_range.h"

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace brindale::datewheel {
class DatePopup;
}
namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

class SkinnedWindow;

// The report windows' width: their pop-up calendar fits inside.
inline constexpr int kReportWidth = 350;

class RangePart final : public QObject {
  Q_OBJECT

 public:
  explicit RangePart(SkinnedWindow& window);
  QGroupBox* Group() const { return group_; }
  ledger::RangeChoice Choice() const;
  // Sets the custom dates (as the pop-up would).
  void SetCustomDates(QDate from, QDate to);

 private:
  void ShowCustom();
  void Pick(bool start);

  SkinnedWindow& window_;
  QGroupBox* group_ = nullptr;
  QButtonGroup* options_ = nullptr;  // by DateRange
  QWidget* custom_ = nullptr;
  QLabel* fromLabel_ = nullptr;
  QLabel* toLabel_ = nullptr;
  moviebutton::MovieButton* startButton_ = nullptr;
  moviebutton::MovieButton* endButton_ = nullptr;
  datewheel::DatePopup* picker_ = nullptr;
  QDate from_;
  QDate to_;
  bool pickingStart_ = true;
};

}  // namespace brindale::app
