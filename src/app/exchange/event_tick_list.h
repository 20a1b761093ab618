#pragma once
// The body the export and import windows share: the explanation, the list
// of core's ticks (a tick in the first column of each event, its date and
// keywords) with its count line, one check box beside the count, and
// "Check All", "Uncheck All", the window's own button and "Cancel".
#include <QString>
#include <functional>

#include "core/exchange/event_ticks.h"

class QCheckBox;
class QLabel;
class QTreeView;

namespace brindale::app {

class SkinnedWindow;

struct TickListSetup {
  QString explanation;
  QString checkText, checkName;    // the check box beside the count
  QString acceptText, acceptName;  // "Export Now", "Import Now"
  std::function<void()> accept;
};

class EventTickList {
 public:
  EventTickList(SkinnedWindow& window, exchange::EventTicks& ticks, const TickListSetup& setup);

  QTreeView* list() const { return list_; }
  QCheckBox* checkBox() const { return check_; }

 private:
  void LayOut(SkinnedWindow& window, const TickListSetup& setup);

  exchange::EventTicks& ticks_;
  QTreeView* list_;
  QLabel* count_;
  QCheckBox* check_;
};

}  // namespace brindale::app
