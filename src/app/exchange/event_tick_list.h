#pragma once
// The body the export and import windows share: the explanation, the list
// with a tick in the first column of each event, its date and keywords
// (kept in step with the ticks' model and its count line), one check box
// beside the count, and "Check All", "Uncheck All", the window's own
// button and "Cancel".
#include <QStringList>
#include <QTreeWidget>
#include <functional>

#include "core/exchange/event_ticks.h"

class QCheckBox;
class QLabel;

namespace brindale::app {

class SkinnedWindow;

struct TickListSetup {
  QString explanation;
  // Begins with the tick column's ("Export", "Import"); the last two are
  // "Date" and "Keywords/Subject".
  QStringList headings;
  QString checkText, checkName;    // the check box beside the count
  QString acceptText, acceptName;  // "Export Now", "Import Now"
  std::function<void()> accept;
  // Fills the columns between the tick and the date for a row.
  std::function<void(QTreeWidgetItem&, size_t row)> decorate;
};

class EventTickList {
 public:
  EventTickList(SkinnedWindow& window, exchange::EventTicks& ticks, const TickListSetup& setup);

  QTreeWidget* list() const { return list_; }
  QCheckBox* checkBox() const { return check_; }
  void SetAll(bool ticked);

 private:
  void Fill(const TickListSetup& setup);
  void LayOut(SkinnedWindow& window, const TickListSetup& setup);
  void Sync(QTreeWidgetItem* item);

  exchange::EventTicks& ticks_;
  QTreeWidget* list_;
  QLabel* count_;
  QCheckBox* check_;
};

}  // namespace brindale::app
