#pragma once
// Where the views' requests for other windows go. Each family of windows
// adds its routes in its own file (an `Add...Routes(ViewRequestRoutes&)`
// function called from StandardRoutes()); the month, week and day views hand
// every request they do not carry out themselves to the table.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "core/monthview/month_view_host.h"

namespace brindale::app {

class MonthWindow;
class ProgramSession;

// What a route may use: the session (its user, database, context), the
// month view (it redraws on its next activation after MarkMonthChanged) and
// the window that asked, as the parent for what it opens.
struct RouteContext {
  ProgramSession& session;
  QPointer<MonthWindow> month;
  QWidget* from = nullptr;

  // A window saved or deleted something the month shows.
  void MarkMonthChanged() const;
  // What a window opened for a view belongs to, so it closes with it: the
  // month view, or the window that asked when there is none.
  QWidget* Owner() const;
};

// The window of that kind already open under the owner (shown and not
// closing), if any: views and managers open once and are raised after.
template <typename Window>
Window* OpenChildWindow(QWidget* owner) {
  if (!owner) return nullptr;
  for (Window* window : owner->findChildren<Window*>(QString(), Qt::FindDirectChildrenOnly))
    if (window->isVisible() && !window->ClosingSoon()) return window;
  return nullptr;
}

using RequestRoute = std::function<void(const RouteContext&, const monthview::ViewRequest&)>;

class ViewRequestRoutes {
 public:
  void Add(monthview::Request what, RequestRoute route) { routes_[what] = std::move(route); }
  bool Has(monthview::Request what) const { return routes_.contains(what); }
  // False when nothing is routed for the request yet.
  bool Route(const RouteContext& context, const monthview::ViewRequest& request) const;

 private:
  std::map<monthview::Request, RequestRoute> routes_;
};

// Every route the program has.
ViewRequestRoutes StandardRoutes();

}  // namespace brindale::app
