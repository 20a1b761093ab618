#pragma once
// The once-a-day Today in History note, shown at login before the month
// view. However it closes (Close, the frame, or at once when there is no
// note for today) it records today, then the month view opens, and after
// the first-time introduction the manual opens too.
#include <functional>

#include "app/base/skinned_window.h"
#include "core/history/today_in_history.h"

class QCheckBox;
class QLabel;
class QTextBrowser;

namespace brindale::app {

class TodayInHistoryWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // `settings` is the user's open settings record, `notesFile` the user's
  // TodayInHistory.dat; `loadMonthView` opens the month view.
  TodayInHistoryWindow(const WindowContext& context, storage::RecordSet& settings, const QString& notesFile,
                       std::function<void()> loadMonthView);

  // Shows today's note, or closes at once when there is none. True when shown.
  bool Load();

 private:
  void Finish();

  history::TodayInHistoryPresenter presenter_;
  std::function<void()> loadMonthView_;
  QLabel* heading_ = nullptr;
  QTextBrowser* note_ = nullptr;
  QCheckBox* show_ = nullptr;
  bool finished_ = false;
};

}  // namespace brindale::app
