#pragma once
// The holiday manager: every holiday with its next date, ticked when it
// shows on the calendar, and its description. Save writes the ticks;
// Cancel and the frame's close button write nothing.
#include <QDate>

#include "app/base/skinned_window.h"
#include "core/util/tick_list_model.h"

class QLabel;
class QTreeView;

namespace brindale::storage {
class Database;
}

namespace brindale::app {

inline const QString kHolidayManagerTitle = QStringLiteral("Holiday Manager");

class HolidayManagerWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // The list is read once, here: coming back to the window keeps the
  // ticks the user has set so far.
  HolidayManagerWindow(const WindowContext& context, storage::Database& db, QDate today);

 signals:
  // Save wrote the ticks.
  void HolidaysChanged();

 private:
  void BuildBody();
  void FillList(QDate today);
  void SetAll(bool ticked);
  void ShowDescription();
  void SaveClicked();

  storage::Database& db_;
  TickListModel holidays_;
  QTreeView* list_ = nullptr;
  QLabel* description_ = nullptr;
};

}  // namespace brindale::app
